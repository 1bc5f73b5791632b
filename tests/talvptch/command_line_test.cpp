// The delete and copy command lines: the exact form, every path quoted, the
// guard against a double quote, a percent sign or a control character, and
// a command that is built whole or not at all.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "command_line.h"

namespace {

TEST(CommandLine, ExampleCommands)
{
    char command[PATCH_COMMAND_SIZE];
    ASSERT_EQ(0, BuildDeleteCommand(command, sizeof command, "C:\\DIAG"));
    EXPECT_STREQ("del \"C:\\DIAG\\talvid*.*\"", command);
    ASSERT_EQ(0, BuildCopyCommand(command, sizeof command, "D:\\NEW\\", "C:\\DIAG"));
    EXPECT_STREQ("copy \"D:\\NEW\\talvid*.*\" \"C:\\DIAG\\\"", command);
    ASSERT_EQ(0, BuildCopyCommand(command, sizeof command, "D:\\My Files & Co\\", "C:\\A (x86)"));
    EXPECT_STREQ("copy \"D:\\My Files & Co\\talvid*.*\" \"C:\\A (x86)\\\"", command);
}

TEST(CommandLine, GuardRefusesQuotesPercentSignsAndControlCharacters)
{
    const struct {
        const char *text;
        bool safe;
    } cases[] = {
        {"C:\\DIAG", true},
        {"C:\\PROGRA~1\\BRINDM~1", true},
        {"C:\\A&B ^C (D) !E", true},
        {"", false},
        {"C:\\100%\\DIAG", false},
        {"%", false},
        {"C:\\D\"IAG", false},
        {"\"", false},
        {"C:\\DIAG\r\nformat C:", false},
        {"C:\\DIAG\tX", false},
        {"\x7f\x80\xff", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.safe, IsCommandSafe(c.text));
        char command[PATCH_COMMAND_SIZE];
        memset(command, '#', sizeof command);
        EXPECT_EQ(c.safe ? 0 : 1, BuildDeleteCommand(command, sizeof command, c.text));
        EXPECT_EQ(c.safe, command[0] != '\0');
        EXPECT_EQ(c.safe ? 0 : 1, BuildCopyCommand(command, sizeof command, "D:\\NEW\\", c.text));
        EXPECT_EQ(c.safe, command[0] != '\0');
        const std::string folder = c.text[0] ? std::string(c.text) + "\\" : std::string();
        EXPECT_EQ(c.safe ? 0 : 1, BuildCopyCommand(command, sizeof command, folder.c_str(), "C:\\DIAG"));
        EXPECT_EQ(c.safe, command[0] != '\0');
        EXPECT_EQ(c.safe, PatchPathsUsable(folder.c_str(), "C:\\DIAG"));
        EXPECT_EQ(c.safe, PatchPathsUsable("D:\\NEW\\", c.text));
    }
}

// The longest texts: a 127-character program folder and a 259-character
// short path.
TEST(CommandLine, LongestCommandsFitAndOneByteLessRefuses)
{
    const std::string source = std::string(126, 's') + "\\";
    const std::string shortDir(259, 'd');
    const std::string copy = "copy \"" + source + "talvid*.*\" \"" + shortDir + "\\\"";
    const std::string del = "del \"" + shortDir + "\\talvid*.*\"";
    ASSERT_EQ((size_t)PATCH_COMMAND_SIZE, copy.size() + 1);

    char command[PATCH_COMMAND_SIZE + 1];
    memset(command, '#', sizeof command);
    ASSERT_EQ(0, BuildCopyCommand(command, PATCH_COMMAND_SIZE, source.c_str(), shortDir.c_str()));
    EXPECT_EQ(copy, command);
    EXPECT_EQ('#', command[PATCH_COMMAND_SIZE]);
    EXPECT_EQ(1, BuildCopyCommand(command, PATCH_COMMAND_SIZE - 1, source.c_str(), shortDir.c_str()));
    EXPECT_STREQ("", command);

    ASSERT_EQ(0, BuildDeleteCommand(command, del.size() + 1, shortDir.c_str()));
    EXPECT_EQ(del, command);
    EXPECT_EQ(1, BuildDeleteCommand(command, del.size(), shortDir.c_str()));
    EXPECT_STREQ("", command);
    EXPECT_EQ(1, BuildDeleteCommand(command, 0, shortDir.c_str()));
}

} // namespace
