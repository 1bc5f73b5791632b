// RegGetKeyStringValue against real registry values of every awkward kind,
// under a scratch key of the current user (it takes any main key).
#include <gtest/gtest.h>

#include <windows.h>

#include <string.h>

#include <string>

#include "registry.h"

namespace {

const char kScratchKey[] = "Software\\TalvptchRegistryReadTest";

class RegistryRead : public testing::Test {
protected:
    void SetUp() override
    {
        RegDeleteKeyA(HKEY_CURRENT_USER, kScratchKey);
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, kScratchKey, 0, NULL, 0,
                                                 KEY_SET_VALUE, NULL, &key_, NULL));
    }
    void TearDown() override
    {
        RegCloseKey(key_);
        RegDeleteKeyA(HKEY_CURRENT_USER, kScratchKey);
    }
    void Set(DWORD type, const void *data, DWORD size)
    {
        ASSERT_EQ(ERROR_SUCCESS, RegSetValueExA(key_, "Value", 0, type, (const BYTE *)data, size));
    }

    HKEY key_ = NULL;
};

struct ValueCase {
    const char *what;
    DWORD type;
    std::string data;  // stored exactly, terminator or not
    bool read;
    std::string text;
};

TEST_F(RegistryRead, OnlyWholeStringsAreRead)
{
    const std::string fits(127, 'a');
    const std::string full(128, 'b');
    const DWORD number = 0x5C3A43;  // "C:\" as bytes
    const ValueCase cases[] = {
        {"string", REG_SZ, std::string("C:\\DIAG\\MAIN.EXE", 17), true, "C:\\DIAG\\MAIN.EXE"},
        {"expandable string, as it stands", REG_EXPAND_SZ, std::string("%WINDIR%\\X.EXE", 15), true,
         "%WINDIR%\\X.EXE"},
        {"127 characters and terminator", REG_SZ, fits + '\0', true, fits},
        {"127 characters, no terminator", REG_SZ, fits, true, fits},
        {"128 characters, no terminator", REG_SZ, full, false, ""},
        {"128 characters and terminator", REG_SZ, full + '\0', false, ""},
        {"empty", REG_SZ, std::string(), true, ""},
        {"number", REG_DWORD, std::string((const char *)&number, 4), false, ""},
        {"binary", REG_BINARY, std::string("C:\\DIAG\\MAIN.EXE", 16), false, ""},
        {"multi-string", REG_MULTI_SZ, std::string("C:\\DIAG\0\0", 9), false, ""},
    };
    for (const ValueCase &c : cases) {
        SCOPED_TRACE(c.what);
        // A byte that is not a terminator after the data, so the registry
        // cannot add one on its own.
        std::string stored = c.data + 'Z';
        Set(c.type, stored.data(), (DWORD)c.data.size());
        char area[SYSDIR_TEXT_SIZE + 8];
        memset(area, 'X', sizeof area);
        EXPECT_EQ(c.read, RegGetKeyStringValue(HKEY_CURRENT_USER, kScratchKey, "Value", area,
                                               SYSDIR_TEXT_SIZE));
        EXPECT_NE(nullptr, memchr(area, '\0', SYSDIR_TEXT_SIZE));
        EXPECT_EQ(c.text, area);
        for (size_t i = SYSDIR_TEXT_SIZE; i < sizeof area; ++i)
            ASSERT_EQ('X', area[i]) << "written past the buffer";
    }
}

TEST_F(RegistryRead, MissingValueOrKeyReadsNothing)
{
    char text[SYSDIR_TEXT_SIZE];
    memset(text, 'X', sizeof text);
    EXPECT_FALSE(RegGetKeyStringValue(HKEY_CURRENT_USER, kScratchKey, "Value", text, sizeof text));
    EXPECT_STREQ("", text);
    memset(text, 'X', sizeof text);
    EXPECT_FALSE(RegGetKeyStringValue(HKEY_CURRENT_USER, "Software\\TalvptchNoSuchKey", "Value",
                                      text, sizeof text));
    EXPECT_STREQ("", text);
}

} // namespace
