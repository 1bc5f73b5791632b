// The platform-family test and paths of files beside the program.
#include <gtest/gtest.h>

#include <windows.h>

#include <string.h>

#include "strings/platform.h"

namespace {

TEST(Platform, ModulePathIsBesideTheProgramAndReusesItsBuffer)
{
    char program[MAX_PATH];
    ASSERT_GT(GetModuleFileNameA(NULL, program, MAX_PATH), 0u);
    char *slash = strrchr(program, '\\');
    ASSERT_NE(nullptr, slash);
    lstrcpyA(slash + 1, "TALVIDRA.INI");

    const char *first = ModulePath(NULL, "TALVIDRA.INI");
    EXPECT_STREQ(program, first);
    const char *second = ModulePath(NULL, "BRMRW32H.INI");
    EXPECT_EQ(first, second);
    lstrcpyA(slash + 1, "BRMRW32H.INI");
    EXPECT_STREQ(program, first);
}

TEST(Platform, WineIsOfTheNtFamily)
{
    EXPECT_EQ(1, IsWindowsNT());
}

} // namespace
