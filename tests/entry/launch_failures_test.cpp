/* launch_failures_test.cpp - a report that does not reach its sink whole.
 * Every such run ends with exit code 1 and one debugger line naming the
 * file or the host's window and the cause, shows no box, and leaves the
 * output file byte for byte as it was (an INI results file with a host
 * section of its own, an HTML file holding an earlier document), with no
 * temporary file beside it. The disk-full, short-write and read-only cases
 * use small file systems the test's fixture mounts
 * (tests/common/small_mounts.cmake). */
#include <algorithm>
#include <memory>

#include "launch_failure_fixture.h"

using namespace testhost;

namespace {

/* The page of the small file systems: the unit in which they give room. */
const size_t kPageBytes = 4096;

std::string MountFolder(const char *name)
{
    return std::string(TEST_WORK_DIR) + "\\launch_mounts\\" + name;
}

bool MountsInPlace()
{
    return FileExists(MountFolder("writable\\mounted"));
}

/* ---- Files that cannot take the report ---- */

enum class Setup {
    FolderMissing,  /* the target's folder does not exist */
    ReadOnlyFolder, /* a read-only file system */
    HeldOpen,       /* another program holds the target without sharing */
    HeldForReading, /* held open for reading only: copied, not replaced */
    NameIsFolder,   /* the name is that of a folder */
    DiskFull,       /* room for the copy of the target, not for the report */
    LastPieceShort, /* room for all of the report but its last byte */
    TemporaryHeld,  /* another program opens the temporary file mid-run */
    PathTooLong     /* a relative name whose full path does not fit */
};

struct FileCase {
    const char *name;
    Setup setup;
    bool html;        /* else INI results */
    const char *cause;
};

const FileCase kFileCases[] = {
    {"HtmlFolderMissing", Setup::FolderMissing, true, "no file can be made in its folder (error 3)"},
    {"IniFolderMissing", Setup::FolderMissing, false, "no file can be made in its folder (error 3)"},
    {"HtmlReadOnlyFolder", Setup::ReadOnlyFolder, true, "no file can be made in its folder"},
    {"IniReadOnlyFolder", Setup::ReadOnlyFolder, false, "no file can be made in its folder"},
    {"HtmlHeldOpen", Setup::HeldOpen, true, "the file cannot be copied (error 32)"},
    {"IniHeldOpen", Setup::HeldOpen, false, "the file cannot be copied (error 32)"},
    {"HtmlReplaceRefused", Setup::HeldForReading, true, "the file cannot be replaced"},
    {"IniReplaceRefused", Setup::HeldForReading, false, "the file cannot be replaced"},
    {"HtmlNameIsFolder", Setup::NameIsFolder, true, "the name is a folder"},
    {"IniNameIsFolder", Setup::NameIsFolder, false, "the name is a folder"},
    {"HtmlDiskFull", Setup::DiskFull, true, "a write failed (error 112)"},
    {"IniDiskFull", Setup::DiskFull, false, "the disk is full"},
    /* The last piece is written in part, and nothing comes after it. */
    {"HtmlLastPieceShort", Setup::LastPieceShort, true, "a write failed"},
    /* The profile call refuses a key: another program holds the file. */
    {"IniKeyRefused", Setup::TemporaryHeld, false, "a write failed"},
    {"HtmlPathTooLong", Setup::PathTooLong, true, "its full path is too long"},
    {"IniPathTooLong", Setup::PathTooLong, false, "its full path is too long"},
};

void PrintTo(const FileCase &c, std::ostream *out)
{
    *out << c.name;
}

class LaunchFileFailureTest : public LaunchFailureTest,
                              public ::testing::WithParamInterface<FileCase> {
protected:
    /* The size of the HTML report of this machine in a file of its own. */
    ::testing::AssertionResult HtmlReportSize(size_t *size)
    {
        const std::string file = InFolder("measured.htm");
        Program program(FileLaunch(kHtmlFlags, file));
        ::testing::AssertionResult ended = program.WaitForExit();
        if (!ended)
            return ended;
        if (program.exitCode() != 0)
            return ::testing::AssertionFailure() << "the measuring run ended with exit code "
                                                 << program.exitCode();
        *size = ReadWholeFile(file).size();
        DeleteFileA(file.c_str());
        return ::testing::AssertionSuccess();
    }
};

TEST_P(LaunchFileFailureTest, TargetStaysAsItWas)
{
    const FileCase &c = GetParam();
    std::string earlier = c.html ? kEarlierHtml : kEarlierIni;
    const char *leaf = c.html ? "report.htm" : "results.ini";
    std::string target = InFolder(leaf);   /* the file as written and read back */
    std::string given = target;            /* FN */
    std::string currentDir;
    HANDLE holder = INVALID_HANDLE_VALUE;
    bool exists = true;
    DWORD shortRoom = 0;

    switch (c.setup) {
    case Setup::FolderMissing:
        target = given = InFolder("missing-folder\\") + leaf;
        exists = false;
        break;
    case Setup::ReadOnlyFolder:
        if (!MountsInPlace())
            GTEST_SKIP() << "no read-only file system: mounting was refused";
        target = MountFolder("writable\\") + leaf;
        given = MountFolder("read-only\\") + leaf;
        break;
    case Setup::HeldOpen:
    case Setup::HeldForReading:
        break;
    case Setup::NameIsFolder:
        ASSERT_TRUE(MakeFolder(target));
        exists = false;
        break;
    case Setup::DiskFull:
        if (!MountsInPlace())
            GTEST_SKIP() << "no small file system: mounting was refused";
        target = given = MountFolder("disk-full\\") + leaf;
        break;
    case Setup::LastPieceShort: {
        if (!MountsInPlace())
            GTEST_SKIP() << "no small file system: mounting was refused";
        size_t report = 0;
        ASSERT_TRUE(HtmlReportSize(&report));
        /* The earlier document and the report end one byte into a page: the
         * last piece, the footer's line end, gets its first byte only. */
        earlier.append((kPageBytes + 1 - (earlier.size() + report) % kPageBytes) % kPageBytes,
                       ' ');
        /* Whole pages for the temporary file up to that byte. */
        shortRoom = (DWORD)(earlier.size() + report - 1);
        target = given = MountFolder("short-write\\") + leaf;
        break;
    }
    case Setup::TemporaryHeld:
        /* A run long enough to be met while it writes. */
        ASSERT_TRUE(WriteInto(dir_.folder, kDrivesIni, LargeDriveSet(20, 30)));
        break;
    case Setup::PathTooLong: {
        /* A current folder of some 240 characters and a name of 30. */
        currentDir = dir_.folder;
        while (currentDir.size() < 240)
            ASSERT_TRUE(MakeFolder(currentDir += "\\deeper-and-deeper"));
        const std::string name = std::string(30, 'n') + (c.html ? ".htm" : ".ini");
        given = ".\\" + name;
        target = currentDir + "\\" + name;
        exists = false;
        break;
    }
    }
    if (exists) {
        ASSERT_TRUE(WriteWholeFile(target, earlier));
    }
    if (c.setup == Setup::DiskFull) {
        ASSERT_TRUE(FillDisk(MountFolder("disk-full\\filler"), 4096));
    }
    if (c.setup == Setup::LastPieceShort) {
        ASSERT_TRUE(FillDisk(MountFolder("short-write\\filler"), shortRoom));
    }
    if (c.setup == Setup::HeldOpen || c.setup == Setup::HeldForReading) {
        holder = CreateFileA(target.c_str(), GENERIC_READ,
                             c.setup == Setup::HeldOpen ? 0 : FILE_SHARE_READ, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, holder);
    }

    Launch launch = FileLaunch(c.html ? kHtmlFlags : kIniFlags, given);
    launch.currentDir = currentDir;
    Program program(launch);
    if (c.setup == Setup::TemporaryHeld) {
        /* Held for reading, shared for reading and deleting but not for
         * writing: the profile call's next write into it is refused. */
        ASSERT_TRUE(program.WaitUntil(
            [&] {
                const std::vector<std::string> side = SideFiles(dir_.folder);
                if (!side.empty())
                    holder = CreateFileA(PathIn(dir_.folder, side[0].c_str()).c_str(),
                                         GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
                return holder != INVALID_HANDLE_VALUE;
            },
            "the temporary file held"));
    }
    EXPECT_TRUE(FailedWith(program, given, c.cause));

    if (holder != INVALID_HANDLE_VALUE)
        CloseHandle(holder);
    if (c.setup == Setup::NameIsFolder) {
        EXPECT_EQ(FILE_ATTRIBUTE_DIRECTORY, GetFileAttributesA(target.c_str()) &
                                                FILE_ATTRIBUTE_DIRECTORY);
    } else if (exists) {
        EXPECT_EQ(earlier, ReadWholeFile(target)) << "the target is as it was";
    } else {
        EXPECT_FALSE(FileExists(target)) << "no target was made";
    }
    EXPECT_TRUE(SideFiles(FolderOf(target)).empty()) << "a temporary file is left";
    if (c.setup == Setup::DiskFull || c.setup == Setup::LastPieceShort) {
        const std::string disk = c.setup == Setup::DiskFull ? "disk-full\\" : "short-write\\";
        DeleteFileA(MountFolder((disk + "filler").c_str()).c_str());
        DeleteFileA(target.c_str());
    }
    if (c.setup == Setup::ReadOnlyFolder)
        DeleteFileA(target.c_str());
}

INSTANTIATE_TEST_SUITE_P(Cases, LaunchFileFailureTest, ::testing::ValuesIn(kFileCases),
                         [](const ::testing::TestParamInfo<FileCase> &info) {
                             return std::string(info.param.name);
                         });

/* ---- A run killed mid-way, and the next run ---- */

TEST_F(LaunchFailureTest, KilledRunLeavesTheTargetAndTheNextRunReplacesIt)
{
    for (const char *flags : {kHtmlFlags, kIniFlags}) {
        const bool html = flags == kHtmlFlags;
        SCOPED_TRACE(html ? "HTML" : "INI");
        const std::string target = InFolder(html ? "killed.htm" : "killed.ini");
        const std::string earlier = html ? kEarlierHtml : kEarlierIni;
        ASSERT_TRUE(WriteWholeFile(target, earlier));
        ASSERT_TRUE(WriteInto(dir_.folder, kDrivesIni, LargeDriveSet(20, 30)));
        {
            Program program(FileLaunch(flags, target));
            ASSERT_TRUE(program.WaitUntil([&] { return !SideFiles(dir_.folder).empty(); },
                                          "temporary file"));
            Sleep(500);
        } /* killed here */
        EXPECT_EQ(earlier, ReadWholeFile(target)) << "the killed run left the target as it was";
        EXPECT_EQ(1u, SideFiles(dir_.folder).size()) << "the killed run's temporary file";

        ASSERT_TRUE(WriteInto(dir_.folder, kDrivesIni, kOneDrive));
        Program next(FileLaunch(flags, target));
        ASSERT_TRUE(next.WaitForExit());
        EXPECT_EQ(0u, next.exitCode());
        EXPECT_TRUE(LinesOf(next).empty());
        EXPECT_TRUE(SideFiles(dir_.folder).empty()) << "the stale temporary file is gone";
        const std::string after = ReadWholeFile(target);
        EXPECT_EQ(0u, after.find(html ? kEarlierHtml : "[Settings]\r\nThreshold=20\r\n"))
            << after.substr(0, 200);
        if (html) {
            EXPECT_EQ(std::string::npos, after.find("Attr", earlier.size()))
                << "nothing of the killed run's report";
            EXPECT_GT(after.size(), earlier.size());
        } else {
            EXPECT_EQ("keep this", ReadIniString(target, "HostOwn", "UserNote"));
            EXPECT_EQ("1", ReadIniString(target, "Settings", "bDrive0_SmartInfoAvailable"));
            EXPECT_FALSE(IniHasKey(target, "Settings", "bDrive1_SmartInfoAvailable"))
                << "a key of the killed run's 20 drives";
        }
    }
}

/* ---- The temporary file or its folder taken away mid-run ---- */

enum class MidRun {
    TempDeleted,  /* a Windows program deletes the temporary file, which the
                     run holds open: under Wine the file stays until the run
                     has put it in place, and the run ends whole (Windows NT
                     keeps it waiting for its deletion, and the run's next
                     open of it fails) */
    TempUnlinked, /* a Unix program removes it: the name is gone at once */
    TempReplaced, /* removed, and another program's file made under its name */
    FolderRemade  /* the target's folder removed with all it holds, made again,
                     and the target put back as it was */
};

struct MidRunCase {
    const char *name;
    MidRun what;
    bool html;
    const char *cause; /* nullptr: the run ends whole */
    /* An INI run may name this cause instead: a profile call after the
     * removal makes the file anew without the check section, and the next
     * key's check can see that before the identity check before the replace. */
    const char *cutCause;
};

const MidRunCase kMidRunCases[] = {
    {"HtmlTempDeleted", MidRun::TempDeleted, true, nullptr, nullptr},
    {"IniTempDeleted", MidRun::TempDeleted, false, nullptr, nullptr},
    {"HtmlTempUnlinked", MidRun::TempUnlinked, true, "the file cannot be opened (error 2)", nullptr},
    {"IniTempUnlinked", MidRun::TempUnlinked, false, "its temporary file was removed or replaced",
     "the file as written is not whole"},
    {"HtmlTempReplaced", MidRun::TempReplaced, true, "its temporary file was removed or replaced",
     nullptr},
    {"IniTempReplaced", MidRun::TempReplaced, false, "its temporary file was removed or replaced",
     "the file as written is not whole"},
    {"HtmlFolderRemade", MidRun::FolderRemade, true, "the file cannot be opened (error 2)", nullptr},
    {"IniFolderRemade", MidRun::FolderRemade, false, "its temporary file was removed or replaced",
     "the file as written is not whole"},
};

void PrintTo(const MidRunCase &c, std::ostream *out)
{
    *out << c.name;
}

/* Tries at deleting the temporary file between two pieces of the run. */
const int kDeleteTries = 200;

class LaunchMidRunTest : public LaunchFailureTest,
                         public ::testing::WithParamInterface<MidRunCase> {};

/* The run is stopped once the report has started to grow in the temporary
 * file, the file or its folder taken away, and the run let go on: it fails
 * with the target as it was, or ends with the whole report. */
TEST_P(LaunchMidRunTest, ReportArrivesWholeOrNotAtAll)
{
    const MidRunCase &c = GetParam();
    const std::string folder = InFolder("out");
    ASSERT_TRUE(MakeFolder(folder));
    const std::string target = PathIn(folder, c.html ? "report.htm" : "results.ini");
    const std::string earlier = c.html ? kEarlierHtml : kEarlierIni;
    ASSERT_TRUE(WriteWholeFile(target, earlier));
    ASSERT_TRUE(WriteInto(dir_.folder, kDrivesIni, LargeDriveSet(8, 30)));

    Program program(FileLaunch(c.html ? kHtmlFlags : kIniFlags, target));
    std::string temp;
    ASSERT_TRUE(program.WaitUntil(
        [&] {
            const std::vector<std::string> side = SideFiles(folder);
            temp = side.empty() ? std::string() : PathIn(folder, side[0].c_str());
            return !temp.empty() && ReadWholeFile(temp).size() > earlier.size();
        },
        "the report growing in the temporary file"));
    program.Suspend();
    switch (c.what) {
    case MidRun::TempDeleted: {
        /* Refused while the run has a piece's write open: tried again
         * between two pieces. */
        bool deleted = false;
        for (int tries = 0; tries < kDeleteTries && !deleted; ++tries) {
            deleted = DeleteFileA(temp.c_str()) != FALSE;
            if (!deleted) {
                ASSERT_EQ((DWORD)ERROR_SHARING_VIOLATION, GetLastError());
                program.Resume();
                Sleep(5);
                program.Suspend();
            }
        }
        ASSERT_TRUE(deleted);
        break;
    }
    case MidRun::TempUnlinked:
        ASSERT_TRUE(RemoveFromUnixSide(temp));
        break;
    case MidRun::TempReplaced:
        ASSERT_TRUE(RemoveFromUnixSide(temp));
        ASSERT_TRUE(WriteWholeFile(temp, "another program's file\r\n"));
        break;
    case MidRun::FolderRemade:
        ASSERT_TRUE(RemoveFromUnixSide(folder));
        ASSERT_TRUE(MakeFolder(folder));
        ASSERT_TRUE(WriteWholeFile(target, earlier));
        break;
    }
    program.Resume();

    ::testing::AssertionResult told = FailedOrWhole(program, target, c.cause, c.html, 7);
    if (!told && c.cutCause)
        told = FailedOrWhole(program, target, c.cutCause, c.html, 7);
    EXPECT_TRUE(told);
    EXPECT_TRUE(SideFiles(folder).empty()) << "a temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(Cases, LaunchMidRunTest, ::testing::ValuesIn(kMidRunCases),
                         [](const ::testing::TestParamInfo<MidRunCase> &info) {
                             return std::string(info.param.name);
                         });

/* ---- Links planted under the names of the side files ---- */

const char kVictim[] = "a file in another folder, which the module must not touch\r\n";

/* The name of the temporary file of a run at target, without its ".TMP":
 * read from a run killed once the file is there, as anyone who can list
 * the folder could; the killed run's file is removed again. */
::testing::AssertionResult LearnSideName(const Launch &launch, const std::string &folder,
                                         std::string *base)
{
    {
        Program program(launch);
        ::testing::AssertionResult made = program.WaitUntil(
            [&] { return !SideFiles(folder).empty(); }, "the temporary file");
        if (!made)
            return made;
    } /* killed here */
    const std::vector<std::string> side = SideFiles(folder);
    if (side.size() != 1 || side[0].size() < 4)
        return ::testing::AssertionFailure() << side.size() << " side files after the kill";
    *base = side[0].substr(0, side[0].size() - 4);
    if (!DeleteFileA(PathIn(folder, side[0].c_str()).c_str()))
        return ::testing::AssertionFailure() << "cannot remove " << side[0];
    return ::testing::AssertionSuccess();
}

enum class Plant {
    HardLinkAtTemp, /* a second name of the victim, as the temporary file */
    SymlinkAtTemp,  /* a symbolic link to the victim, as the temporary file */
    SymlinkAtAside  /* as the aside file of a replace by renames, the target
                       missing and a killed run's temporary file beside it */
};

struct PlantCase {
    const char *name;
    Plant plant;
    bool html;
};

const PlantCase kPlantCases[] = {
    {"HtmlHardLinkAtTemp", Plant::HardLinkAtTemp, true},
    {"IniHardLinkAtTemp", Plant::HardLinkAtTemp, false},
    {"HtmlSymlinkAtTemp", Plant::SymlinkAtTemp, true},
    {"IniSymlinkAtTemp", Plant::SymlinkAtTemp, false},
    {"HtmlSymlinkAtAside", Plant::SymlinkAtAside, true},
    {"IniSymlinkAtAside", Plant::SymlinkAtAside, false},
};

void PrintTo(const PlantCase &c, std::ostream *out)
{
    *out << c.name;
}

class LaunchPlantedLinkTest : public LaunchFailureTest,
                              public ::testing::WithParamInterface<PlantCase> {};

TEST_P(LaunchPlantedLinkTest, LinkedFileKeepsItsBytesAndTheReportIsWhole)
{
    const PlantCase &c = GetParam();
    const std::string target = InFolder(c.html ? "report.htm" : "results.ini");
    const Launch launch = FileLaunch(c.html ? kHtmlFlags : kIniFlags, target);
    ASSERT_TRUE(WriteInto(dir_.folder, kDrivesIni, LargeDriveSet(20, 30)));
    std::string base;
    ASSERT_TRUE(LearnSideName(launch, dir_.folder, &base));
    const std::string elsewhere = InFolder("elsewhere");
    ASSERT_TRUE(MakeFolder(elsewhere));
    const std::string victim = PathIn(elsewhere, "victim.txt");
    ASSERT_TRUE(WriteWholeFile(victim, kVictim));
    const bool aside = c.plant == Plant::SymlinkAtAside;
    const std::string earlier = c.html ? kEarlierHtml : kEarlierIni;
    if (aside) {
        ASSERT_TRUE(WriteInto(dir_.folder, (base + ".TMP").c_str(), earlier));
    } else {
        ASSERT_TRUE(WriteWholeFile(target, earlier));
    }
    const std::string link = InFolder((base + (aside ? ".OLD" : ".TMP")).c_str());
    if (c.plant == Plant::HardLinkAtTemp) {
        ASSERT_TRUE(MakeHardLink(link, victim));
    } else {
        ASSERT_TRUE(MakeSymbolicLink(link, victim));
    }
    ASSERT_TRUE(WriteInto(dir_.folder, kDrivesIni, kOneDrive));

    Program program(launch);
    EXPECT_TRUE(EndedWhole(program));

    EXPECT_EQ(kVictim, ReadWholeFile(victim)) << "the linked file was written";
    const std::string after = ReadWholeFile(target);
    EXPECT_EQ(std::string::npos, after.find("another folder")) << after;
    if (c.html) {
        EXPECT_EQ(0u, after.find(aside ? "<html><body>\r\n" : kEarlierHtml)) << after;
        EXPECT_EQ(after.size() - 16, after.rfind("</body></html>\r\n")) << after;
    } else {
        EXPECT_EQ("1", ReadIniString(target, "Settings", "bDrive0_SmartInfoAvailable"));
        EXPECT_EQ(aside ? "" : "keep this", ReadIniString(target, "HostOwn", "UserNote"));
    }
    if (aside) {
        EXPECT_EQ(std::vector<std::string>{base + ".OLD"}, SideFiles(dir_.folder))
            << "a link the module did not make stays as it is";
    } else {
        EXPECT_TRUE(SideFiles(dir_.folder).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LaunchPlantedLinkTest, ::testing::ValuesIn(kPlantCases),
                         [](const ::testing::TestParamInfo<PlantCase> &info) {
                             return std::string(info.param.name);
                         });

/* ---- The aside file of a replace by renames, by platform family ---- */

/* A run killed between the two renames of a replace by renames (the 9x
 * family, where MoveFileExA is not carried out) leaves the old target
 * aside, the target missing and the complete temporary file: the next run
 * puts the old file back. Only there, and only a plain file of its own;
 * Wine plays the version for the module's file name alone. */
struct AsideCase {
    const char *name;
    const char *version;
    bool link;      /* the aside name is a link to a file elsewhere */
    bool recovered; /* the old file is back, the report after it */
};

const AsideCase kAsideCases[] = {
    {"Win98OwnAsideFile", "win98", false, true},
    {"Win98LinkAtTheAsideName", "win98", true, false},
    {"WinXpAsideFile", "winxp", false, false},
};

void PrintTo(const AsideCase &c, std::ostream *out)
{
    *out << c.name;
}

class LaunchAsideTest : public LaunchFailureTest,
                        public ::testing::WithParamInterface<AsideCase> {};

TEST_P(LaunchAsideTest, OldFileIsBackOnlyWhereTheRenamesAreTheReplace)
{
    const AsideCase &c = GetParam();
    WineVersionOf version("TALVIDRA.EXE", c.version);
    ASSERT_TRUE(version.set());
    const std::string target = InFolder("report.htm");
    const Launch launch = FileLaunch(kHtmlFlags, target);
    ASSERT_TRUE(WriteInto(dir_.folder, kDrivesIni, LargeDriveSet(20, 30)));
    std::string base;
    ASSERT_TRUE(LearnSideName(launch, dir_.folder, &base));
    const std::string asideName = base + ".OLD";
    const std::string oldFile = c.link ? InFolder("victim.txt") : InFolder(asideName.c_str());
    ASSERT_TRUE(WriteWholeFile(oldFile, kEarlierHtml));
    if (c.link) {
        ASSERT_TRUE(MakeSymbolicLink(InFolder(asideName.c_str()), oldFile));
    }
    ASSERT_TRUE(WriteInto(dir_.folder, (base + ".TMP").c_str(), "<html>the killed run's</html>"));
    ASSERT_TRUE(WriteInto(dir_.folder, kDrivesIni, kOneDrive));

    Program program(launch);
    EXPECT_TRUE(EndedWhole(program));

    const std::string after = ReadWholeFile(target);
    EXPECT_EQ(0u, after.find(c.recovered ? kEarlierHtml : "<html><body>\r\n")) << after;
    EXPECT_EQ(std::string::npos, after.find("killed run")) << after;
    if (c.recovered) {
        EXPECT_TRUE(SideFiles(dir_.folder).empty());
    } else {
        EXPECT_EQ(std::vector<std::string>{asideName}, SideFiles(dir_.folder));
        EXPECT_EQ(kEarlierHtml, ReadWholeFile(oldFile)) << "the aside name's file is untouched";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LaunchAsideTest, ::testing::ValuesIn(kAsideCases),
                         [](const ::testing::TestParamInfo<AsideCase> &info) {
                             return std::string(info.param.name);
                         });

/* ---- The turn's bound ---- */

/* A wait of two seconds, and none at all: a copy that meets another one
 * then fails at once. */
TEST_F(LaunchFailureTest, CopyWithoutTheTurnWithinItsWaitWritesNothing)
{
    ASSERT_TRUE(WriteInto(dir_.folder, kDrivesIni, LargeDriveSet(20, 30)));
    const std::string target = InFolder("turn.htm");
    for (const char *wait : {"2", "0"}) {
        SCOPED_TRACE(std::string("iOutputTurnWait=") + wait);
        ASSERT_TRUE(WriteInto(dir_.folder, kSettingsIni,
                              std::string("[SETTINGS]\r\niOutputTurnWait=") + wait + "\r\n"));
        ASSERT_TRUE(WriteWholeFile(target, kEarlierHtml));

        Program holder(FileLaunch(kHtmlFlags, target));
        ASSERT_TRUE(holder.WaitUntil([&] { return !SideFiles(dir_.folder).empty(); },
                                     "temporary file"));
        holder.Suspend();
        const std::string temp = PathIn(dir_.folder, SideFiles(dir_.folder)[0].c_str());
        const std::string held = ReadWholeFile(temp);

        Program waiter(FileLaunch(kHtmlFlags, target));
        EXPECT_TRUE(FailedWith(waiter, target, "another copy is still writing it"));
        EXPECT_EQ(held, ReadWholeFile(temp)) << "the waiting copy wrote into the holder's file";
        EXPECT_EQ(kEarlierHtml, ReadWholeFile(target));

        holder.Resume();
        ASSERT_TRUE(holder.WaitForExit());
        EXPECT_EQ(0u, holder.exitCode());
        const std::string after = ReadWholeFile(target);
        EXPECT_EQ(0u, after.find(kEarlierHtml));
        EXPECT_EQ(after.size() - 16, after.rfind("</body></html>\r\n")) << "one whole document added";
        EXPECT_EQ(std::string::npos, after.find("<html>", sizeof kEarlierHtml))
            << "the waiting copy added a document";
    }
}

/* ---- The host's edit control ---- */

TEST_F(LaunchFailureTest, HostControlGoneMidRun)
{
    ASSERT_TRUE(WriteInto(dir_.folder, kDrivesIni, LargeDriveSet(8, 30)));
    std::unique_ptr<HostList> list(new HostList);
    const std::string sink = "the host's window " + list->HandleText();
    Program program(LaunchWith("W=" + list->HandleText() + " X=0 Y=0 X2=0 Y2=0 A=0"));
    ASSERT_TRUE(program.WaitUntil([&] { return list->Text().size() > 2000; }, "report text"));
    list.reset();
    EXPECT_TRUE(FailedWith(program, sink, "the window is gone"));
}

TEST_F(LaunchFailureTest, HostThatStopsAnswering)
{
    HostList list;
    const std::string sink = "the host's window " + list.HandleText();
    Program program(LaunchWith("W=" + list.HandleText() + " X=0 Y=0 X2=0 Y2=0 A=0"));
    /* The host's thread reads no message while the module sends. */
    EXPECT_TRUE(program.WaitUnserved(60000)) << "the module waits for the host for ever";
    EXPECT_TRUE(FailedWith(program, sink, "the window does not answer"));
    EXPECT_TRUE(list.Text().empty());
}

/* A host that stops serving, or answers late, at one message of an append
 * in the middle of the report. Under Wine an append delivers six messages
 * to the host's thread: the ANSI length the module asks for arrives as the
 * Unicode length and the text it is made from. At each of them the module
 * ends at its bound with the line, the control holding the report's
 * beginning. The host that stopped waits at most a minute for the end: a
 * module that never ends fails the case instead of hanging the test. */
const UINT kAppendMessages[] = {WM_GETTEXTLENGTH, WM_GETTEXT, EM_SETSEL,
                                EM_REPLACESEL,    WM_GETTEXTLENGTH, WM_GETTEXT};
const size_t kAppendLength = sizeof kAppendMessages / sizeof kAppendMessages[0];
const DWORD kHostStandsStillMs = 60000;
const DWORD kLateAnswerMs = 15000;

struct HostStopCase {
    const char *name;
    size_t at;   /* index into kAppendMessages */
    bool late;   /* answers late, else stops serving just before it */
};

const HostStopCase kHostStopCases[] = {
    {"StopsBeforeTheLength", 0, false},      {"StopsBeforeTheLengthText", 1, false},
    {"StopsBeforeTheSelection", 2, false},   {"StopsBeforeTheReplacement", 3, false},
    {"StopsBeforeTheNewLength", 4, false},   {"StopsBeforeTheNewLengthText", 5, false},
    {"AnswersTheLengthLate", 0, true},       {"AnswersTheLengthTextLate", 1, true},
    {"AnswersTheSelectionLate", 2, true},    {"AnswersTheReplacementLate", 3, true},
    {"AnswersTheNewLengthLate", 4, true},    {"AnswersTheNewLengthTextLate", 5, true},
};

void PrintTo(const HostStopCase &c, std::ostream *out)
{
    *out << c.name;
}

class LaunchHostStopTest : public LaunchFailureTest,
                           public ::testing::WithParamInterface<HostStopCase> {
protected:
    Launch ListLaunch(const HostList &list) const
    {
        return LaunchWith("W=" + list.HandleText() + " X=0 Y=0 X2=0 Y2=0 A=0");
    }
};

TEST_P(LaunchHostStopTest, EndsAtTheBoundWithTheReportsBeginning)
{
    const HostStopCase &c = GetParam();
    /* A whole run: the report, and the messages that brought it. */
    std::string whole;
    size_t append = 0;
    {
        HostList list;
        Program program(ListLaunch(list));
        ASSERT_TRUE(program.WaitForExit());
        ASSERT_EQ(0u, program.exitCode());
        whole = list.Text();
        const std::vector<UINT> &sent = list.received();
        const auto found = std::search(sent.begin() + sent.size() / 2, sent.end(),
                                       kAppendMessages, kAppendMessages + kAppendLength);
        ASSERT_NE(sent.end(), found) << "no append of the six messages in the second half of "
                                     << sent.size() << " messages";
        append = (size_t)(found - sent.begin());
    }

    HostList list;
    const std::string sink = "the host's window " + list.HandleText();
    Program program(ListLaunch(list));
    const size_t message = append + c.at + 1;  /* counted from 1 */
    if (c.late)
        list.AnswerLate(message, program.process(), kLateAnswerMs);
    else
        list.StopBefore(message, program.process(), kHostStandsStillMs);
    EXPECT_TRUE(FailedWith(program, sink, "the window does not answer (error 1460)"));
    if (!c.late) {
        EXPECT_TRUE(list.stoppedUntilSignalled()) << "the module did not end while the host "
                                                     "stood still";
    }
    const std::string text = list.Text();
    EXPECT_LT(text.size(), whole.size());
    EXPECT_EQ(whole.substr(0, text.size()), text) << "the control holds the report's beginning";
}

INSTANTIATE_TEST_SUITE_P(Cases, LaunchHostStopTest, ::testing::ValuesIn(kHostStopCases),
                         [](const ::testing::TestParamInfo<HostStopCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(LaunchFailureTest, HostControlWithASmallTextLimit)
{
    HostList list;
    list.SetLimit(1000);
    const std::string sink = "the host's window " + list.HandleText();
    Program program(LaunchWith("W=" + list.HandleText() + " X=0 Y=0 X2=0 Y2=0 A=0"));
    EXPECT_TRUE(FailedWith(program, sink, "the window takes no more text"));
    EXPECT_EQ(1000u, list.Text().size()) << "the control is full";
}

/* ---- Success says nothing ---- */

TEST_F(LaunchFailureTest, WholeReportsEndWithZeroAndNoLine)
{
    /* With drives, and on a machine without a SMART device, where the
     * explanation has no list to go to in the INI mode: there the INI run
     * has no key to write, and makes no file. */
    const std::string iniFile = InFolder("whole.ini");
    for (const bool noDevice : {false, true}) {
        SCOPED_TRACE(noDevice ? "no SMART device" : "three drives");
        if (noDevice) {
            ASSERT_TRUE(WriteInto(dir_.folder, kDrivesIni, "[Machine]\r\nFamily=NT\r\n"));
        }
        DeleteFileA(iniFile.c_str());
        HostList list;
        std::vector<Launch> launches = {
            FileLaunch(kHtmlFlags, InFolder("whole.htm")),
            FileLaunch(kIniFlags, iniFile),
            LaunchWith("W=" + list.HandleText() + " X=0 Y=0 X2=0 Y2=0 A=0")};
        for (const Launch &launch : launches) {
            SCOPED_TRACE(launch.tail);
            Program program(launch);
            ASSERT_TRUE(program.WaitForExit());
            EXPECT_EQ(0u, program.exitCode());
            EXPECT_TRUE(LinesOf(program).empty());
        }
        EXPECT_EQ(!noDevice, FileExists(iniFile)) << "the INI results file";
        EXPECT_TRUE(SideFiles(dir_.folder).empty());
    }
}

} // namespace
