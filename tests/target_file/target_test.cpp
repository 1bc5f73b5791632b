// The identity of an output file, in-process: the same for every spelling of
// one file (the 8.3 and the long name, letter case, also of a file not made
// yet, "." and "..", a name relative to the current folder, a bare INI name
// and the Windows folder's file, another drive letter reaching the same
// folder), different for another file or folder; a drive-relative INI name
// in its drive's current folder; and the temporary file beside the target,
// in the short form of a folder too long for it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "output/sink_failure.h"
#include "target_file/target.h"
#include "test_host.h"
#include "test_paths.h"

namespace {

std::string WorkPath(const char *name)
{
    return std::string(TEST_WORK_DIR) + "\\" + name;
}

OutputTarget TargetOf(const std::string &given, bool profileRules)
{
    OutputTarget target;
    SinkFailureWatch(given.c_str());
    EXPECT_TRUE(ResolveOutputTarget(given.c_str(), profileRules, &target)) << given;
    return target;
}

void WriteEmpty(const std::string &path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, file) << path;
    CloseHandle(file);
}

TEST(OutputTarget, OneFileOneIdentityHoweverNamed)
{
    CreateDirectoryA(WorkPath("identity").c_str(), NULL);
    const std::string file = WorkPath("identity\\Long Report Name.htm");
    WriteEmpty(file);
    char shortPath[MAX_PATH] = "";
    ASSERT_NE(0u, GetShortPathNameA(file.c_str(), shortPath, sizeof shortPath));
    char windows[MAX_PATH];
    GetWindowsDirectoryA(windows, sizeof windows);
    const std::string inWindows = std::string(windows) + "\\talvidra-identity.ini";
    CreateDirectoryA("C:\\talvidra-identity", NULL);
    const std::string onC = "C:\\talvidra-identity\\report.htm";
    const std::string onZ = testhost::ThroughDriveZ(onC);
    ASSERT_FALSE(onZ.empty()) << "no Z: path for " << onC;
    char current[MAX_PATH];
    GetCurrentDirectoryA(sizeof current, current);
    SetCurrentDirectoryA(WorkPath("identity").c_str());

    const struct {
        const char *what;
        std::string first, second;
        bool profileRules;
        bool same;
    } cases[] = {
        {"8.3 name", file, shortPath, false, true},
        {"letter case", file, WorkPath("IDENTITY\\LONG REPORT NAME.HTM"), false, true},
        {"letter case of a file not made yet", WorkPath("identity\\Not Made Yet.htm"),
         WorkPath("IDENTITY\\not made YET.HTM"), false, true},
        {"dots", file, WorkPath("identity\\..\\.\\identity\\Long Report Name.htm"), false, true},
        {"relative", file, "Long Report Name.htm", false, true},
        {"bare INI name", inWindows, "talvidra-identity.ini", true, true},
        {"bare HTML name", file, "long report name.htm", false, true},
        {"another drive letter", onC, onZ, false, true},
        {"another file", file, WorkPath("identity\\Long Report Name.ini"), false, false},
        {"another folder", file, WorkPath("Long Report Name.htm"), false, false},
        {"bare INI name is not the current folder's", WorkPath("identity\\talvidra-identity.ini"),
         "talvidra-identity.ini", true, false},
        {"drive-relative INI name is the current folder's",
         WorkPath("identity\\talvidra-identity.ini"),
         std::string(TEST_WORK_DIR).substr(0, 2) + "talvidra-identity.ini", true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.first + " / " + c.second);
        const OutputTarget first = TargetOf(c.first, c.profileRules);
        const OutputTarget second = TargetOf(c.second, c.profileRules);
        EXPECT_EQ(c.same, std::string(first.identity) == second.identity)
            << first.identity << " / " << second.identity;
    }
    SetCurrentDirectoryA(current);
    DeleteFileA(file.c_str());
    RemoveDirectoryA("C:\\talvidra-identity");
}

TEST(OutputTarget, TemporaryFileLiesBesideTheTarget)
{
    const OutputTarget target = TargetOf(WorkPath("beside.ini"), true);
    const std::string temp = target.tempPath;
    const std::string folder = std::string(TEST_WORK_DIR) + "\\";
    EXPECT_EQ(WorkPath("beside.ini"), target.fullPath);
    EXPECT_EQ(0u, temp.find(folder + "~TV")) << temp;
    EXPECT_EQ(temp.size() - 4, temp.find(".TMP")) << temp;
    EXPECT_EQ(std::string::npos, temp.find('\\', folder.size())) << temp;
    EXPECT_NE(temp, TargetOf(WorkPath("other.ini"), true).tempPath)
        << "another target, another temporary file";
}

/* The side files lie in the target's folder as its full path spells it
 * while their paths fit 259 characters (a folder of up to 235), else in
 * the folder's short form: the same folder. */
TEST(OutputTarget, SideFilesOfALongFolderLieInItsShortForm)
{
    for (const size_t length : {size_t(235), size_t(236), size_t(245)}) {
        SCOPED_TRACE(length);
        std::string folder = WorkPath("long");
        CreateDirectoryA(folder.c_str(), NULL);
        while (folder.size() < 200) {
            folder += "\\a-folder-name-of-some-length";
            CreateDirectoryA(folder.c_str(), NULL);
        }
        folder += "\\" + std::string(length - folder.size() - 1, 'f');
        ASSERT_EQ(length, folder.size());
        CreateDirectoryA(folder.c_str(), NULL);
        const std::string given = folder + "\\r.ini";
        const OutputTarget target = TargetOf(given, true);
        EXPECT_EQ(given, target.fullPath);
        for (const std::string &side :
             {std::string(target.tempPath), std::string(target.asidePath)}) {
            SCOPED_TRACE(side);
            ASSERT_LT(side.size(), (size_t)MAX_PATH);
            const std::string sideFolder = side.substr(0, side.rfind('\\'));
            EXPECT_EQ(length <= 235, sideFolder == folder) << "the long form while it fits";
            char longFolder[MAX_PATH] = "";
            ASSERT_NE(0u, GetLongPathNameA(sideFolder.c_str(), longFolder, sizeof longFolder));
            EXPECT_EQ(0, lstrcmpiA(folder.c_str(), longFolder));
            EXPECT_EQ(0u, side.find(sideFolder + "\\~TV"));
        }
    }
}

/* A bare INI name of 250 characters fits, in the Windows folder it does not. */
TEST(OutputTarget, PathThatDoesNotFitIsRefused)
{
    const std::string given = std::string(246, 'n') + ".ini";
    OutputTarget target;
    SinkFailureWatch("long");
    EXPECT_FALSE(ResolveOutputTarget(given.c_str(), true, &target));
    EXPECT_TRUE(SinkFailed());
}

} // namespace
