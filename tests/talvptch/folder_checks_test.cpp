// What the patch asks of the installation directory: an absolute path, and
// the comparison of two folders once the system has put them in one form.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "folder_checks.h"

namespace {

TEST(FolderChecks, AbsoluteFoldersAreDrivePathsAndUncPaths)
{
    const struct {
        const char *folder;
        bool absolute;
    } cases[] = {
        {"C:\\DIAG", true},
        {"z:\\Program Files\\Brindmoor", true},
        {"C:", true}, // the folder of C:\MAIN.EXE: the root, as the commands name it
        {"C:\\", true},
        {"\\\\server\\share", true},
        {"\\\\server\\share\\DIAG", true},
        {"inst", false},
        {"inst\\sub", false},
        {".\\inst", false},
        {"..\\inst", false},
        {"C:inst", false},
        {"C:.", false},
        {"\\inst", false},
        {"\\", false},
        {"", false},
        {"\\\\server", false},
        {"\\\\server\\", false},
        {"\\\\\\share", false},
        {"\\\\server\\\\DIAG", false},
        {"1:\\DIAG", false},
        {"C:/DIAG", false},
        {"-a C:\\DIAG", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(c.absolute, IsAbsoluteFolder(c.folder));
    }
}

// One case of a rule that writes a folder text: the answer, or nullptr
// when the rule must refuse (result empty, nothing written past size).
struct WholeCase {
    const char *folder;
    size_t size;
    const char *expected;
};

void ExpectWholeOrRefused(int (*rule)(char *, size_t, const char *),
                          std::initializer_list<WholeCase> cases)
{
    for (const WholeCase &c : cases) {
        SCOPED_TRACE(std::string(c.folder) + ", size " + std::to_string(c.size));
        char area[140];
        memset(area, '#', sizeof area);
        const int status = rule(area, c.size, c.folder);
        if (c.expected) {
            EXPECT_EQ(0, status);
            EXPECT_STREQ(c.expected, area);
        } else {
            EXPECT_EQ(1, status);
            if (c.size > 0) {
                EXPECT_STREQ("", area);
            }
        }
        for (size_t i = c.size; i < sizeof area; ++i)
            ASSERT_EQ('#', area[i]) << "written past the buffer at " << i;
    }
}

TEST(FolderChecks, FolderWithBackslashIsWholeOrRefused)
{
    ExpectWholeOrRefused(FolderWithBackslash, {
        {"C:", 128, "C:\\"},
        {"C:\\DIAG", 128, "C:\\DIAG\\"},
        {"C:\\DIAG\\", 128, "C:\\DIAG\\"},
        {"\\\\server\\share", 128, "\\\\server\\share\\"},
        {"C:\\DIAG", 9, "C:\\DIAG\\"},
        {"C:\\DIAG", 8, nullptr},
        {"C:\\DIAG\\", 8, nullptr},
        {"", 128, nullptr},
    });
}

TEST(FolderChecks, NamespacePrefixComesOffBeforeAnyRule)
{
    ExpectWholeOrRefused(WithoutNamespacePrefix, {
        {"\\\\?\\Z:\\work\\inst", 128, "Z:\\work\\inst"},
        {"\\\\?\\z:\\work\\inst", 128, "z:\\work\\inst"},
        {"\\\\.\\C:\\DIAG", 128, "C:\\DIAG"},
        {"\\\\?\\UNC\\server\\share\\DIAG", 128, "\\\\server\\share\\DIAG"},
        {"\\\\?\\unc\\server\\share", 128, "\\\\server\\share"},
        {"\\\\?\\Volume{1}\\DIAG", 128, "Volume{1}\\DIAG"}, // not absolute: refused later
        {"\\\\?\\UNCLE\\DIAG", 128, "UNCLE\\DIAG"},
        {"\\\\server\\share", 128, "\\\\server\\share"},
        {"C:\\DIAG", 128, "C:\\DIAG"},
        {"\\\\?", 128, "\\\\?"},
        {"", 128, ""},
        {"\\\\?\\C:\\DIAG", 8, "C:\\DIAG"},
        {"\\\\?\\C:\\DIAG", 7, nullptr},
        {"\\\\?\\UNC\\s\\h", 6, "\\\\s\\h"},
        {"\\\\?\\UNC\\s\\h", 5, nullptr},
        {"C:\\DIAG", 0, nullptr},
    });
    // What comes off a prefixed UNC form is a network path to the rules,
    // not the drive-like "\\?\UNC".
    char folder[128];
    ASSERT_EQ(0, WithoutNamespacePrefix(folder, sizeof folder, "\\\\?\\UNC\\server\\share"));
    EXPECT_TRUE(IsAbsoluteFolder(folder));
}

TEST(FolderChecks, RootIsTheDriveOrTheShare)
{
    ExpectWholeOrRefused(FolderRoot, {
        {"C:", 128, "C:\\"},
        {"C:\\", 128, "C:\\"},
        {"C:\\DIAG\\SUB", 128, "C:\\"},
        {"\\\\server\\share", 128, "\\\\server\\share\\"},
        {"\\\\server\\share\\DIAG", 128, "\\\\server\\share\\"},
        {"inst", 128, nullptr},
        {"\\inst", 128, nullptr},
        {"C:\\DIAG", 4, "C:\\"},
        {"C:\\DIAG", 3, nullptr},
        {"C:\\DIAG", 0, nullptr},
    });
}

TEST(FolderChecks, SameFolderTextLeavesOutOnlyTheFinalBackslashes)
{
    const struct {
        const char *first, *second;
        bool same;
    } cases[] = {
        {"C:\\DIAG", "C:\\DIAG", true},
        {"C:\\DIAG\\", "C:\\DIAG", true},
        {"C:\\DIAG\\\\", "C:\\DIAG\\", true},
        {"C:\\", "C:", true},
        {"\\\\SERVER\\SHARE\\", "\\\\SERVER\\SHARE", true},
        {"C:\\DIAG", "C:\\DIAG_INSTALL", false},
        {"C:\\DIAG\\", "C:\\DIAG_INSTALL\\", false},
        {"C:\\DIAG", "C:\\DIA", false},
        {"C:\\DIAG", "D:\\DIAG", false},
        {"C:\\DIAG", "C:\\DIAG\\SUB", false},
        {"C:\\DIAG", "C:\\diag", false}, // the system upper-cases both first
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        EXPECT_EQ(c.same, SameFolderText(c.first, c.second));
        EXPECT_EQ(c.same, SameFolderText(c.second, c.first));
    }
}

} // namespace
