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

#include "launch_fixture.h"

using namespace testhost;

namespace {

const char kHtmlFlags[] = "40000000";
const char kIniFlags[] = "20000000";
const char kEarlierIni[] =
    "[Settings]\r\nThreshold=20\r\n[HostOwn]\r\nLastRun=2026-12-18\r\nUserNote=keep this\r\n";
const char kEarlierHtml[] = "<html><body>an earlier document</body></html>\r\n";
const char kLinePrefix[] = "TALVIDRA: the report did not reach ";
const DWORD kLineArrivalMs = 300;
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

/* The temporary and aside files a run makes beside its target. */
std::vector<std::string> SideFiles(const std::string &folder)
{
    std::vector<std::string> side;
    for (const std::string &name : FolderEntries(folder))
        if (name.compare(0, 3, "~TV") == 0)
            side.push_back(name);
    return side;
}

std::string FolderOf(const std::string &path)
{
    return path.substr(0, path.find_last_of('\\'));
}

class LaunchFailureTest : public LaunchTest {
protected:
    void SetUp() override
    {
        LaunchTest::SetUp();
        ASSERT_TRUE(debug_.Listening());
        /* Three drives of 30 attributes: an HTML report of some 5.6 KB, INI
         * results of some 20 KB. */
        ASSERT_TRUE(WriteInto(dir_.folder, kDrivesIni, LargeDriveSet(3, 30)));
    }

    Launch FileLaunch(const char *flags, const std::string &file) const
    {
        return LaunchWith(std::string("W=0 X=0 Y=0 X2=0 Y2=0 A=0 F=") + flags + " FN=" + file);
    }

    /* The program's debugger lines once it has ended. */
    std::vector<std::string> LinesOf(const Program &program)
    {
        Sleep(kLineArrivalMs);
        return debug_.Of(program.processId());
    }

    /* Exit code 1, no box, and exactly the one line naming sink and cause. */
    ::testing::AssertionResult FailedWith(Program &program, const std::string &sink,
                                          const std::string &cause)
    {
        ::testing::AssertionResult ended = program.WaitForExit();
        if (!ended)
            return ended;
        const std::vector<std::string> lines = LinesOf(program);
        const std::string expected = kLinePrefix + sink + ": " + cause;
        if (program.exitCode() != 1 || !program.boxes().empty() || lines.size() != 1 ||
            lines[0].compare(0, expected.size(), expected) != 0 || lines[0].back() != '\n')
            return ::testing::AssertionFailure()
                   << "exit code " << program.exitCode() << ", " << program.boxes().size()
                   << " box(es), " << lines.size() << " line(s)"
                   << (lines.empty() ? std::string() : ", first: " + lines[0])
                   << "; expected exit code 1 and one line starting \"" << expected << "\"";
        return ::testing::AssertionSuccess();
    }

    DebugLines debug_;
};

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
    {"HtmlDiskFull", Setup::DiskFull, true, "a write failed"},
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
