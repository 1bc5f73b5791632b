// The folder rules of the patch installer: the program's own folder, the
// folder of MainExePath, the uninstall rule and the short-name fallback's
// path. Each answer is whole or refused with an empty result, never cut.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "dir_rules.h"

namespace {

using Rule = int (*)(char *, size_t, const char *);

struct RuleCase {
    const char *input;
    const char *expected; // nullptr: refused
};

// Runs the rule into a buffer of exactly the given size, surrounded by guard
// bytes, and checks the answer, its terminator and the guards.
void CheckRule(Rule rule, const RuleCase &c, size_t size)
{
    SCOPED_TRACE(std::string("input \"") + c.input + "\", size " + std::to_string(size));
    char area[300];
    memset(area, '#', sizeof area);
    char *result = area + 8;
    const int status = rule(result, size, c.input);
    if (c.expected) {
        EXPECT_EQ(0, status);
        EXPECT_STREQ(c.expected, result);
    } else {
        EXPECT_EQ(1, status);
        if (size > 0) {
            EXPECT_STREQ("", result);
        }
    }
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ('#', area[i]);
    for (size_t i = 8 + size; i < sizeof area; ++i)
        ASSERT_EQ('#', area[i]) << "written past the buffer at " << i - 8;
}

void CheckTable(Rule rule, const RuleCase *cases, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        CheckRule(rule, cases[i], 128);
}

TEST(DirRules, FolderOfPathStopsBeforeTheLastBackslash)
{
    const RuleCase cases[] = {
        {"C:\\DIAG\\MAIN.EXE", "C:\\DIAG"},
        {"C:\\DIAG\\", "C:\\DIAG"},
        {"C:\\MAIN.EXE", "C:"},
        {"\\MAIN.EXE", ""},
        {"C:\\Program Files\\Brindmoor\\MAIN.EXE", "C:\\Program Files\\Brindmoor"},
        {"MAIN.EXE", nullptr},
        {"", nullptr},
    };
    CheckTable(FolderOfPath, cases, sizeof cases / sizeof cases[0]);
}

TEST(DirRules, ProgramFolderKeepsTheLastBackslash)
{
    const RuleCase cases[] = {
        {"D:\\NEW\\TALVPTCH.EXE", "D:\\NEW\\"},
        {"D:\\TALVPTCH.EXE", "D:\\"},
        {"\\\\server\\share\\TALVPTCH.EXE", "\\\\server\\share\\"},
        {"TALVPTCH.EXE", nullptr},
    };
    CheckTable(ProgramFolder, cases, sizeof cases / sizeof cases[0]);
}

TEST(DirRules, UninstallRuleTakesTheTextAfterTheFirstBlank)
{
    const RuleCase cases[] = {
        {"C:\\WINDOWS\\UNINST.EXE C:\\DIAG\\UNINST.LOG", "C:\\DIAG"},
        {"C:\\DIAG\\UNINST.EXE", "C:\\DIAG"},
        {"C:\\WINDOWS\\UNINST.EXE -a C:\\DIAG\\X.LOG", "-a C:\\DIAG"},
        // Only the folder part counts: a blank in the file name is cut off
        // with it, so the whole folder is the directory.
        {"C:\\DIAG\\UN INST.EXE", "C:\\DIAG"},
        {"C:\\WINDOWS\\UNINST.EXE C:\\DIAG\\", "C:\\DIAG"},
        {"C:\\WINDOWS\\UNINST.EXE \\X.LOG", ""},
        {"UNINST.EXE", nullptr},
        {"UNINST.EXE C:DIAG", nullptr},
        {"", nullptr},
    };
    CheckTable(UninstallDirectory, cases, sizeof cases / sizeof cases[0]);
}

TEST(DirRules, AnswersFitExactlyOrAreRefused)
{
    const std::string folder(126, 'a');
    const std::string path = folder + "\\MAIN.EXE";
    const RuleCase whole = {path.c_str(), folder.c_str()};
    const RuleCase refused = {path.c_str(), nullptr};
    CheckRule(FolderOfPath, whole, 127);
    CheckRule(FolderOfPath, refused, 126);
    CheckRule(FolderOfPath, refused, 0);
    CheckRule(UninstallDirectory, whole, 127);
    CheckRule(UninstallDirectory, refused, 126);

    const std::string withBackslash = folder + "\\";
    const RuleCase program = {path.c_str(), withBackslash.c_str()};
    CheckRule(ProgramFolder, program, 128);
    CheckRule(ProgramFolder, refused, 127);
}

// A joined path in result (first filled with '#'): whole, or refused with
// result empty (untouched for size 0); never written past size.
void ExpectJoined(int status, const char *result, size_t size, const char *expected)
{
    if (expected) {
        EXPECT_EQ(0, status);
        EXPECT_STREQ(expected, result);
    } else {
        EXPECT_EQ(1, status);
        EXPECT_EQ(size ? '\0' : '#', result[0]);
    }
    EXPECT_EQ('#', result[size]);
}

TEST(DirRules, FallbackPathIsTheFolderAndTheEntryName)
{
    const struct {
        const char *dirPath, *alternateName, *fileName, *expected;
        size_t size;
    } cases[] = {
        {"C:\\Program Files\\Brindmoor", "BRINDM~1", "Brindmoor", "C:\\Program Files\\BRINDM~1", 260},
        {"C:\\DIAG", "", "DIAG", "C:\\DIAG", 260},
        {"C:\\DIAG", "", "DIAG", "C:\\DIAG", 8},
        {"C:\\DIAG", "", "DIAG", nullptr, 7},
        {"C:\\DIAG", "", "", nullptr, 260},
        {"DIAG", "", "DIAG", nullptr, 260},
        {"C:\\DIAG", "", "DIAG", nullptr, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.dirPath) + " size " + std::to_string(c.size));
        char result[300];
        memset(result, '#', sizeof result);
        const int status = JoinEntryPath(result, c.size, c.dirPath, c.alternateName, c.fileName);
        ExpectJoined(status, result, c.size, c.expected);
    }
}

TEST(DirRules, FolderNameJoinsWithOneBackslash)
{
    const struct {
        const char *folder, *name, *expected;
        size_t size;
    } cases[] = {
        {"C:\\DIAG", "TALVIDRA.EXE", "C:\\DIAG\\TALVIDRA.EXE", 260},
        {"D:\\NEW\\", "TALVIDRA.EXE", "D:\\NEW\\TALVIDRA.EXE", 260},
        {"C:", "talvid*.*", "C:\\talvid*.*", 260},
        {"C:\\DIAG", "X", "C:\\DIAG\\X", 10},
        {"C:\\DIAG", "X", nullptr, 9},
        {"D:\\NEW\\", "X", "D:\\NEW\\X", 9},
        {"D:\\NEW\\", "X", nullptr, 8},
        {"", "X", nullptr, 260},
        {"C:\\DIAG", "", nullptr, 260},
        {"C:\\DIAG", "X", nullptr, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " + " + c.name + " size " + std::to_string(c.size));
        char result[300];
        memset(result, '#', sizeof result);
        const int status = JoinFolderName(result, c.size, c.folder, c.name);
        ExpectJoined(status, result, c.size, c.expected);
    }
}

} // namespace
