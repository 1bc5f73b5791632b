// The rules of Windows paths the module keeps: where a path's folder ends,
// the bounded joins of a folder and a file, a file beside another, and the
// bare name the profile calls look up in the Windows folder: plain logic.
#include <gtest/gtest.h>

#include "platform/path_rules.h"

namespace {

TEST(PathRules, FolderKeepsItsLastBackslash)
{
    const struct {
        const char *path;
        const char *joined;
    } cases[] = {
        {"C:\\TOOLS\\SUITE\\TALVIDRA.EXE", "C:\\TOOLS\\SUITE\\TALVIDRA.INI"},
        {"\\\\server\\share\\dir\\TALVIDRA.EXE", "\\\\server\\share\\dir\\TALVIDRA.INI"},
        {"TALVIDRA.EXE", "TALVIDRA.INI"},
        {"C:\\", "C:\\TALVIDRA.INI"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        char result[300];
        EXPECT_EQ(0, JoinFolderAndFile(result, sizeof result, c.path, FolderPrefixLength(c.path),
                                       "TALVIDRA.INI"));
        EXPECT_STREQ(c.joined, result);
    }
}

// A file beside the module: its folder, or the current folder by name when
// the module's path gave none, never the bare file name.
TEST(PathRules, BesideFileNamesTheCurrentFolderWhenThePathHasNone)
{
    const struct {
        const char *path;
        const char *joined;
    } cases[] = {
        {"C:\\TOOLS\\SUITE\\TALVIDRA.EXE", "C:\\TOOLS\\SUITE\\TALVIDRA.INI"},
        {"\\\\server\\share\\TALVIDRA.EXE", "\\\\server\\share\\TALVIDRA.INI"},
        {"C:\\", "C:\\TALVIDRA.INI"},
        {"TALVIDRA.EXE", ".\\TALVIDRA.INI"},
        {"", ".\\TALVIDRA.INI"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        char result[300];
        EXPECT_EQ(0, JoinBesideFile(result, sizeof result, c.path, "TALVIDRA.INI"));
        EXPECT_STREQ(c.joined, result);
    }
    char result[8];
    EXPECT_EQ(1, JoinBesideFile(result, sizeof result, "", "TALVIDRA.INI"));
    EXPECT_STREQ(".\\TALVI", result);
}

TEST(PathRules, JoinIsCutToTheBuffer)
{
    char result[8];
    EXPECT_EQ(1, JoinFolderAndFile(result, sizeof result, "C:\\DIR\\X", 7, "FILE.INI"));
    EXPECT_STREQ("C:\\DIR\\", result);
    EXPECT_EQ(1, JoinFolderAndFile(result, sizeof result, "C:\\", 3, "FILE.INI"));
    EXPECT_STREQ("C:\\FILE", result);
}

/* Only a name without folder or drive is one the profile calls look up in
 * the Windows folder; "C:r5.ini" is the current folder's file on C:. */
TEST(PathRules, BareNameHasNeitherFolderNorDrive)
{
    const struct {
        const char *name;
        int bare;
    } cases[] = {
        {"r5.ini", 1},        {"r5.ini:stream", 1}, {"", 1},
        {"C:r5.ini", 0},      {"z:", 0},            {"1:r5.ini", 0},
        {"C:\\r5.ini", 0},    {"sub\\r5.ini", 0},   {"sub/r5.ini", 0},
        {"\\\\host\\r5", 0}, {".\\r5.ini", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.bare, IsBareFileName(c.name)) << c.name;
}

} // namespace
