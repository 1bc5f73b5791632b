// The patch installer's console text as it reaches its standard output,
// here a file: each "\n" as "\r\n" (line_ends.h), over any length (the
// text is written in pieces) and after formatting.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "console.h"

namespace {

class ConsoleText : public testing::Test {
protected:
    void SetUp() override
    {
        char folder[MAX_PATH];
        ASSERT_NE(0u, GetTempPathA(sizeof folder, folder));
        ASSERT_NE(0u, GetTempFileNameA(folder, "con", 0, path_));
        saved_ = GetStdHandle(STD_OUTPUT_HANDLE);
    }
    void TearDown() override
    {
        SetStdHandle(STD_OUTPUT_HANDLE, saved_);
        DeleteFileA(path_);
    }

    // What write() leaves in a fresh standard output file.
    template <typename Write> std::string Written(Write write)
    {
        HANDLE file = CreateFileA(path_, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, NULL,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
        EXPECT_NE(INVALID_HANDLE_VALUE, file);
        SetStdHandle(STD_OUTPUT_HANDLE, file);
        write();
        SetStdHandle(STD_OUTPUT_HANDLE, saved_);
        std::string bytes(GetFileSize(file, NULL), '\0');
        DWORD got = 0;
        SetFilePointer(file, 0, NULL, FILE_BEGIN);
        if (!bytes.empty()) {
            EXPECT_TRUE(ReadFile(file, &bytes[0], (DWORD)bytes.size(), &got, NULL));
        }
        CloseHandle(file);
        return bytes.substr(0, got);
    }

    char path_[MAX_PATH] = "";
    HANDLE saved_ = NULL;
};

TEST_F(ConsoleText, LongTextsArriveWhole)
{
    // Texts of several pieces, a line end at and around where one may end.
    for (size_t before : {510u, 511u, 512u, 1100u}) {
        const std::string text = std::string(before, 'a') + "\n" + std::string(700, 'b') + "\n";
        const std::string bytes =
            std::string(before, 'a') + "\r\n" + std::string(700, 'b') + "\r\n";
        EXPECT_EQ(bytes, Written([&] { ConsoleWrite(text.c_str()); })) << before;
    }
}

TEST_F(ConsoleText, PrintFormatsThenWrites)
{
    EXPECT_EQ("Copying C:\\KIT\\TALVIDRA.EXE to D:\\B\\TALVIDRA.EXE\r\n", Written([] {
                  ConsolePrint("Copying %s to %s\n", "C:\\KIT\\TALVIDRA.EXE", "D:\\B\\TALVIDRA.EXE");
              }));
    EXPECT_EQ("-= ERROR =- x failed: disk full (error 112).\r\n", Written([] {
                  ConsolePrint("-= ERROR =- %s failed: %s (error %lu).\n", "x", "disk full", 112ul);
              }));
    // A text longer than the formatting buffer is cut, never overrun.
    const std::string longer(CONSOLE_TEXT_SIZE + 100, 'c');
    EXPECT_EQ(std::string(CONSOLE_TEXT_SIZE - 1, 'c'),
              Written([&] { ConsolePrint("%s\n", longer.c_str()); }));
}

} // namespace
