// The language list, the string and resource id scheme, and the folder rule
// of module paths: plain logic.
#include <gtest/gtest.h>

#include "strings/path_rules.h"
#include "strings/string_ids.h"

namespace {

TEST(StringIds, LanguageBlocks)
{
    const struct {
        uint32_t base;
        int language;
        uint32_t id;
    } cases[] = {
        {3000, 0, 3000},  {3209, 8, 11209}, {3228, 24, 27228}, {3951, 2, 5951},
        {1, 8, 801},      {6, 24, 2406},    {2999, 1, 3099},   {3000, 1, 4000},
        {3051, 25, 3051}, {3051, -1, 3051},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " in " << c.language);
        EXPECT_EQ(c.id, LocalStringId(c.base, c.language));
    }
}

TEST(StringIds, LanguageIndexAndLangId)
{
    EXPECT_EQ(0, ClampLanguageIndex(-1));
    EXPECT_EQ(0, ClampLanguageIndex(25));
    EXPECT_EQ(24, ClampLanguageIndex(24));
    EXPECT_EQ(0x0409, LanguageLangId(0));
    EXPECT_EQ(0x0407, LanguageLangId(8));
    EXPECT_EQ(0x0411, LanguageLangId(15));
    EXPECT_EQ(0x0404, LanguageLangId(24));
    EXPECT_EQ(10, LocalResourceOrdinal(10, 0));
    EXPECT_EQ(20010, LocalResourceOrdinal(10, 20));
}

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
