// The platform-family test and paths of files beside the program.
#include <gtest/gtest.h>

#include <windows.h>

#include <string.h>

#include <string>

#include "platform/platform.h"
#include "test_host.h"
#include "test_paths.h"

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

// A module path that cannot be read gives the file in the current folder,
// named so that the profile calls read it there and not in the Windows
// folder, where they look for a bare file name.
TEST(Platform, ModulePathThatCannotBeReadNamesTheCurrentFolder)
{
    const HMODULE noModule = (HMODULE)(ULONG_PTR)0x10;
    char unused[MAX_PATH];
    ASSERT_EQ(0u, GetModuleFileNameA(noModule, unused, MAX_PATH));
    EXPECT_STREQ(".\\TALVIDRA.INI", ModulePath(noModule, "TALVIDRA.INI"));

    const std::string folder = testhost::PathIn(TEST_WORK_DIR, "ModulePathFallback");
    ASSERT_TRUE(testhost::MakeFolder(folder));
    ASSERT_TRUE(testhost::WriteInto(folder, "TALVIDRA.INI",
                                    "[SETTINGS]\r\niHideAttributes=7\r\n"));
    char before[MAX_PATH];
    ASSERT_GT(GetCurrentDirectoryA(MAX_PATH, before), 0u);
    ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str()));
    const UINT value =
        GetPrivateProfileIntA("SETTINGS", "iHideAttributes", 0, ModulePath(noModule, "TALVIDRA.INI"));
    SetCurrentDirectoryA(before);
    EXPECT_EQ(7u, value);
}

TEST(Platform, WineIsOfTheNtFamily)
{
    EXPECT_EQ(1, IsWindowsNT());
}

} // namespace
