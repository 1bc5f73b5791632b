// The replace of an output file by the run's temporary file where
// MoveFileExA is not implemented (the 9x family), in-process: the old file
// renamed aside, the new one renamed into place, the aside copy removed;
// when the second rename fails the old file is back; and an aside copy left
// by a run killed between the renames is put back by the next run.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "entry/output_replace.h"
#include "output/sink_failure.h"
#include "test_paths.h"

namespace {

std::string ReadAll(const std::string &path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return "(none)";
    char bytes[256];
    DWORD read = 0;
    ReadFile(file, bytes, sizeof bytes, &read, NULL);
    CloseHandle(file);
    return std::string(bytes, read);
}

void Put(const std::string &path, const char *bytes)
{
    DeleteFileA(path.c_str());
    if (!bytes)
        return;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, file) << path;
    DWORD written = 0;
    WriteFile(file, bytes, (DWORD)strlen(bytes), &written, NULL);
    CloseHandle(file);
}

OutputTarget WorkTarget()
{
    const std::string folder = std::string(TEST_WORK_DIR) + "\\replace";
    CreateDirectoryA(folder.c_str(), NULL);
    OutputTarget target;
    lstrcpynA(target.fullPath, (folder + "\\results.ini").c_str(), MAX_PATH);
    lstrcpynA(target.tempPath, (folder + "\\~TVTEST.TMP").c_str(), MAX_PATH);
    lstrcpynA(target.asidePath, (folder + "\\~TVTEST.OLD").c_str(), MAX_PATH);
    lstrcpynA(target.identity, "REPLACE TEST", OUTPUT_IDENTITY_SIZE);
    return target;
}

TEST(ReplaceByRenames, NewFileInPlaceOrOldFileBack)
{
    const struct {
        const char *what;
        const char *target, *temp;   /* nullptr: no such file */
        bool replaced;
        const char *after;           /* the target's bytes afterwards */
    } cases[] = {
        {"over an old file", "old", "new", true, "new"},
        {"no old file", nullptr, "new", true, "new"},
        {"the new file missing", "old", nullptr, false, "old"},
    };
    const OutputTarget target = WorkTarget();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Put(target.fullPath, c.target);
        Put(target.tempPath, c.temp);
        Put(target.asidePath, nullptr);
        SinkFailureWatch(target.fullPath);

        EXPECT_EQ(c.replaced, ReplaceByRenames(&target) != FALSE);
        EXPECT_EQ(!c.replaced, SinkFailed() != FALSE);
        EXPECT_EQ(c.after, ReadAll(target.fullPath));
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(target.asidePath));
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(target.tempPath));
    }
}

TEST(StartOutputFile, OldFileLeftAsideByAKilledReplaceIsBack)
{
    const OutputTarget target = WorkTarget();
    Put(target.fullPath, nullptr);
    Put(target.asidePath, "old");
    Put(target.tempPath, "stale");
    SinkFailureWatch(target.fullPath);

    ASSERT_TRUE(StartOutputFile(&target, TRUE));
    EXPECT_EQ("old", ReadAll(target.fullPath));
    EXPECT_EQ("old", ReadAll(target.tempPath)) << "the run starts from the old file";
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(target.asidePath));
    DropOutputFile(&target);
}

} // namespace
