// The temporary file of an output file and its replace, in-process: made
// anew whatever stood under its name, without writing through a link; the
// replace where MoveFileExA is not implemented (the 9x family): the old file
// renamed aside, the new one renamed into place, the aside copy removed;
// when the second rename fails the old file is back; and an aside copy left
// by a run killed between the renames is put back by the next run, when it
// is a plain file of the module's own.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "output/sink_failure.h"
#include "target_file/temp_file.h"
#include "test_host.h"
#include "test_paths.h"

namespace {

const char kVictim[] = "a file in another folder";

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

/* What stands under a side name before the run: a file of the module's
 * own, or something planted there. */
enum class Entry { None, OwnFile, HardLink, SymbolicLink, DanglingLink, Folder };

/* Puts the entry under the name; a link names the victim file elsewhere. */
::testing::AssertionResult PlantEntry(Entry entry, const std::string &path, const char *bytes)
{
    const std::string victim = std::string(TEST_WORK_DIR) + "\\replace-victim.txt";
    Put(victim, kVictim);
    switch (entry) {
    case Entry::None:
        return ::testing::AssertionSuccess();
    case Entry::OwnFile:
        Put(path, bytes);
        return ::testing::AssertionSuccess();
    case Entry::HardLink:
        return testhost::MakeHardLink(path, victim);
    case Entry::SymbolicLink:
        return testhost::MakeSymbolicLink(path, victim);
    case Entry::DanglingLink: {
        /* Linked while its file is there (the wait for the link sees it only
         * through that file), then the file taken away. */
        const std::string gone = victim + ".gone";
        Put(gone, kVictim);
        ::testing::AssertionResult linked = testhost::MakeSymbolicLink(path, gone);
        return linked ? testhost::RemoveFromUnixSide(gone) : linked;
    }
    case Entry::Folder:
        return testhost::MakeFolder(path);
    }
    return ::testing::AssertionFailure();
}

std::string VictimBytes()
{
    return ReadAll(std::string(TEST_WORK_DIR) + "\\replace-victim.txt");
}

/* A run killed between the renames of a replace by renames left the old
 * file aside, the target missing and the whole temporary file: the old
 * file is back. Only a plain file of the module's own is put back or
 * removed; a link or a folder under the aside name stays as it is. */
TEST(RecoverAside, OnlyAPlainFileOfItsOwnIsBackOrGone)
{
    const struct {
        const char *what;
        const char *target, *temp; /* nullptr: no such file */
        Entry aside;
        const char *after;         /* the target's bytes afterwards */
        bool asideStays;
    } cases[] = {
        {"killed between the renames", nullptr, "new", Entry::OwnFile, "old", false},
        {"killed after the second rename", "new", nullptr, Entry::OwnFile, "new", false},
        {"no temporary file beside it", nullptr, nullptr, Entry::OwnFile, "(none)", true},
        {"a second name of a file elsewhere", nullptr, "new", Entry::HardLink, "(none)", true},
        {"a symbolic link to a file elsewhere", nullptr, "new", Entry::SymbolicLink, "(none)", true},
        {"a symbolic link beside the target", "new", nullptr, Entry::SymbolicLink, "new", true},
        {"a folder", nullptr, "new", Entry::Folder, "(none)", true},
    };
    const OutputTarget target = WorkTarget();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Put(target.fullPath, c.target);
        Put(target.tempPath, c.temp);
        ASSERT_TRUE(testhost::RemoveFromUnixSide(target.asidePath));
        ASSERT_TRUE(PlantEntry(c.aside, target.asidePath, "old"));

        RecoverAside(&target);

        EXPECT_EQ(c.after, ReadAll(target.fullPath));
        EXPECT_EQ(c.asideStays, testhost::EntryExists(target.asidePath) != FALSE);
        EXPECT_EQ(kVictim, VictimBytes());
    }
    testhost::RemoveFromUnixSide(target.asidePath);
}

/* Whatever stands under the temporary file's name goes, and the run's file
 * is new: a copy of the target, written through nothing else. A folder
 * there cannot be made room for. */
TEST(StartOutputFile, TemporaryFileIsMadeAnewWhateverStoodUnderItsName)
{
    const struct {
        Entry entry;
        const char *what;
        bool made;
    } cases[] = {
        {Entry::None, "nothing", true},
        {Entry::OwnFile, "a killed run's file", true},
        {Entry::HardLink, "a second name of a file elsewhere", true},
        {Entry::SymbolicLink, "a symbolic link to a file elsewhere", true},
        {Entry::DanglingLink, "a symbolic link whose file is gone", true},
        {Entry::Folder, "a folder", false},
    };
    const OutputTarget target = WorkTarget();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Put(target.fullPath, "old");
        ASSERT_TRUE(testhost::RemoveFromUnixSide(target.tempPath));
        ASSERT_TRUE(PlantEntry(c.entry, target.tempPath, "stale"));
        SinkFailureWatch(target.fullPath);
        TempFile temp;

        EXPECT_EQ(c.made, StartOutputFile(&target, TRUE, &temp) != FALSE);

        EXPECT_EQ(kVictim, VictimBytes());
        EXPECT_EQ(c.made ? "old" : "(none)", ReadAll(target.tempPath));
        EXPECT_EQ(!c.made, SinkFailed() != FALSE);
        if (c.made) {
            EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(target.asidePath));
            DropOutputFile(&target, &temp);
            EXPECT_FALSE(testhost::EntryExists(target.tempPath));
        }
    }
    testhost::RemoveFromUnixSide(target.tempPath);
}

} // namespace
