/* capture_program_test.cpp - the capture program as support's customer runs
 * it, the simulated-driver build under Wine: its console and exit code on a
 * sample machine, the file it writes (named or TVCAPTUR.INI in the current
 * folder, by a temporary file that replaces the old one), every bad command
 * line and every file it cannot write refused with nothing written and
 * nothing left behind, the machine of an unelevated run, and the requests
 * it sends: the module's own, one for one. */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "test_host.h"
#include "test_paths.h"

namespace {

using testhost::FolderEntries;
using testhost::PathIn;
using testhost::ReadWholeFile;

const char kNtSample[] = EXAMPLES_DIR "\\machines\\nt-sample.ini";
const char kBanner[] =
    "TALVCAPT 1.0.0.0: records what the SMART drive report module reads from the drives\n";

/* What a run printed (line ends as LF) and how it ended. */
struct CaptureRun {
    DWORD exitCode = STILL_ACTIVE;
    std::string output;
};

std::string WithLineFeeds(const std::string &text)
{
    std::string result;
    for (char c : text)
        if (c != '\r')
            result += c;
    return result;
}

/* The last line of the output, without its line end. */
std::string LastLine(const std::string &output)
{
    std::string text = output;
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text.substr(text.rfind('\n') + 1);
}

class CaptureProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testhost::PrepareProgramFolder(TALVCAPT_SIM_EXE, &dir_));
        work_ = PathIn(dir_.folder, "work");
        ASSERT_TRUE(testhost::MakeFolder(work_));
    }

    /* The program with the tail, in the work folder, playing the drive set. */
    CaptureRun Run(const std::string &tail, const std::string &driveSet = kNtSample,
                   const std::vector<testhost::EnvSetting> &more = {})
    {
        testhost::Launch launch = testhost::LaunchOf(dir_.program, tail);
        launch.currentDir = work_;
        launch.outputFile = PathIn(dir_.folder, "output.txt");
        launch.env.push_back({"TALVIDRA_DRIVES", driveSet});
        for (const testhost::EnvSetting &setting : more)
            launch.env.push_back(setting);
        const testhost::RunResult result = testhost::Run(launch);
        EXPECT_TRUE(testhost::Finished(result));
        CaptureRun run;
        run.exitCode = result.exitCode;
        run.output = WithLineFeeds(ReadWholeFile(launch.outputFile));
        return run;
    }

    testhost::ProgramFolder dir_;
    std::string work_;
};

TEST_F(CaptureProgram, RecordsEachDriveAndNamesTheFile)
{
    const CaptureRun run = Run("case17.ini");
    EXPECT_EQ(0u, run.exitCode);
    EXPECT_EQ(std::string(kBanner) +
                  "Drive 0 (\\\\.\\PhysicalDrive0): SMART version 1.1, device map 0x00, "
                  "capabilities 0x00000007\n"
                  "  READ DATA ok, RETURN STATUS ok 0x4F 0xC2, READ THRESHOLDS ok, READ DATA "
                  "again ok\n"
                  "Drive 1 (\\\\.\\PhysicalDrive1): SMART version 1.1, device map 0x00, "
                  "capabilities 0x00000007\n"
                  "  READ DATA ok, RETURN STATUS ok 0xF4 0x2C, READ THRESHOLDS ok, READ DATA "
                  "again ok\n"
                  "Drive 2 (\\\\.\\PhysicalDrive2): SMART version 1.0, device map 0x00, "
                  "capabilities 0x00000001\n"
                  "  READ DATA fail, RETURN STATUS fail, READ THRESHOLDS fail\n"
                  "\\\\.\\PhysicalDrive3: no such device (error 2), the survey ends here\n"
                  "Result: written " + PathIn(work_, "case17.ini") + ", 3 drives recorded\n",
              run.output);
    // Only the file: the temporary file has replaced it.
    EXPECT_EQ(std::vector<std::string>{"case17.ini"}, FolderEntries(work_));
    const std::string file = ReadWholeFile(PathIn(work_, "case17.ini"));
    EXPECT_EQ(0u, file.find("; Captured by TALVCAPT 1.0.0.0:")) << file;
    EXPECT_NE(std::string::npos, file.find("\r\n[Machine]\r\nFamily=NT\r\n[PhysicalDrive0]\r\n"));
}

TEST_F(CaptureProgram, WritesTvcapturIniInTheCurrentFolderAndReplacesAnOldFile)
{
    ASSERT_TRUE(testhost::WriteInto(work_, "TVCAPTUR.INI", "an older capture"));
    const CaptureRun run = Run("");
    EXPECT_EQ(0u, run.exitCode);
    EXPECT_EQ("Result: written " + PathIn(work_, "TVCAPTUR.INI") + ", 3 drives recorded",
              LastLine(run.output));
    EXPECT_EQ(std::vector<std::string>{"TVCAPTUR.INI"}, FolderEntries(work_));
    EXPECT_EQ(0u, ReadWholeFile(PathIn(work_, "TVCAPTUR.INI")).find("; Captured by TALVCAPT"));
    // The program's own folder gets nothing.
    EXPECT_EQ((std::vector<std::string>{"TALVCAPT.EXE", "output.txt", "work"}),
              FolderEntries(dir_.folder));
}

struct BadTail {
    const char *what;
    std::string tail;
    const char *problem;
};

TEST_F(CaptureProgram, BadCommandLinesWriteNothing)
{
    const BadTail cases[] = {
        {"two names", "a.ini b.ini", "more than one argument"},
        {"unclosed quote", "\"a b.ini", "a quote is not closed"},
        {"empty name", "\"\"", "the file name is empty"},
        {"wildcard", "*.ini", "the file name holds a wildcard"},
        {"stream", "TVCAPTUR.INI:x", "the file name holds a colon other than after a drive letter"},
        {"device", "\\\\.\\PhysicalDrive0", "the name is a device or namespace path"},
        {"option", "/o", "an option other than /?"},
        {"long name", std::string(300, 'n'), "the file name is longer than 259 characters"},
        {"usage", "/?", "the usage was asked for"},
    };
    ASSERT_TRUE(testhost::WriteInto(work_, "TVCAPTUR.INI", "kept"));
    for (const BadTail &c : cases) {
        SCOPED_TRACE(c.what);
        const CaptureRun run = Run(c.tail);
        EXPECT_EQ(1u, run.exitCode);
        EXPECT_EQ(std::string(kBanner) +
                      "Usage: TALVCAPT.EXE [file]\n"
                      "  Runs the drive survey of the SMART drive report module and writes every "
                      "answer\n"
                      "  of the drives into the file (TVCAPTUR.INI in the current folder without "
                      "one),\n"
                      "  a drive set for the module's simulated SMART driver. It only reads the "
                      "drives.\n"
                      "  TALVCAPT.EXE /? shows this text.\n"
                      "Result: nothing written: " + c.problem + "\n",
                  run.output);
        EXPECT_EQ(std::vector<std::string>{"TVCAPTUR.INI"}, FolderEntries(work_));
        EXPECT_EQ("kept", ReadWholeFile(PathIn(work_, "TVCAPTUR.INI")));
    }
}

TEST_F(CaptureProgram, FilesItCannotWriteAreLeftAsTheyWere)
{
    ASSERT_TRUE(testhost::WriteInto(work_, "locked.ini", "read-only"));
    ASSERT_TRUE(SetFileAttributesA(PathIn(work_, "locked.ini").c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(testhost::MakeFolder(PathIn(work_, "folder.ini")));
    const struct {
        const char *name;
        std::string result;
    } cases[] = {
        {"locked.ini", "nothing written to " + PathIn(work_, "locked.ini") +
                           ": the file is read-only"},
        {"folder.ini", "nothing written to " + PathIn(work_, "folder.ini") + ": the name is a folder"},
        {"missing\\a.ini", "nothing written to " + PathIn(work_, "missing\\a.ini") +
                               ": no file can be made in its folder (error 3)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CaptureRun run = Run(c.name);
        EXPECT_EQ(1u, run.exitCode);
        EXPECT_EQ("Result: " + c.result, LastLine(run.output));
        EXPECT_EQ((std::vector<std::string>{"folder.ini", "locked.ini"}), FolderEntries(work_));
        EXPECT_EQ("read-only", ReadWholeFile(PathIn(work_, "locked.ini")));
    }
    // A name that fits, in a folder where the temporary file's would not.
    const std::string deep = "C:\\" + std::string(250, 'd') + "\\a.ini";
    const CaptureRun run = Run(deep);
    EXPECT_EQ(1u, run.exitCode);
    EXPECT_EQ("Result: nothing written to " + deep + ": its full path is too long",
              LastLine(run.output));
    SetFileAttributesA(PathIn(work_, "locked.ini").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(CaptureProgram, AnUnelevatedRunOnNtRecordsTheRefusedOpen)
{
    // The simulated driver refuses the open as Windows does for a user
    // without administrator rights.
    ASSERT_TRUE(testhost::WriteInto(work_, "machine.ini", "[PhysicalDrive0]\r\nOpen=0\r\n"));
    const CaptureRun run = Run("capture.ini", PathIn(work_, "machine.ini"));
    EXPECT_EQ(0u, run.exitCode);
    EXPECT_EQ(std::string(kBanner) +
                  "\\\\.\\PhysicalDrive0: does not open (error 5), recorded as Open=0\n"
                  "  On Windows NT and later only an administrator may open the drives: run "
                  "TALVCAPT as administrator.\n"
                  "Result: written " + PathIn(work_, "capture.ini") + ", no SMART drive recorded\n",
              run.output);
    const std::string file = ReadWholeFile(PathIn(work_, "capture.ini"));
    EXPECT_NE(std::string::npos,
              file.find("[Machine]\r\nFamily=NT\r\n; \\\\.\\PhysicalDrive0 does not open (error "
                        "5)\r\n[PhysicalDrive0]\r\nOpen=0\r\n"))
        << file;
}

/* The module's host-list run on the drive set, with the request log on. */
std::string ModuleRequests(const std::string &driveSet, const std::string &log)
{
    testhost::ProgramFolder module;
    EXPECT_TRUE(testhost::PrepareProgramFolder(TALVIDRA_SIM_EXE, &module, "CaptureModuleRequests"));
    DeleteFileA(log.c_str());
    testhost::HostList list;
    testhost::Launch launch =
        testhost::LaunchOf(module.program, "W=" + list.HandleText() + " X=0 Y=0 X2=0 Y2=0 A=0");
    launch.env.push_back({"TALVIDRA_DRIVES", driveSet});
    launch.env.push_back({"TALVIDRA_DRIVES_LOG", log});
    const testhost::RunResult run = testhost::Run(launch);
    EXPECT_TRUE(testhost::Finished(run));
    return ReadWholeFile(log);
}

TEST_F(CaptureProgram, SendsTheModulesRequestsAndNoOther)
{
    const std::string moduleLog = PathIn(dir_.folder, "module.log");
    const std::string captureLog = PathIn(dir_.folder, "capture.log");
    for (const std::string &machine :
         {std::string(kNtSample), std::string(EXAMPLES_DIR "\\machines\\9x-sample.ini"),
          std::string(TESTS_DIR "\\survey\\machines\\small-9x.ini")}) {
        SCOPED_TRACE(machine);
        const std::string expected = ModuleRequests(machine, moduleLog);
        ASSERT_NE(std::string::npos, expected.find("ioctl ")) << expected;
        DeleteFileA(captureLog.c_str());
        const CaptureRun run = Run("c.ini", machine, {{"TALVIDRA_DRIVES_LOG", captureLog}});
        EXPECT_EQ(0u, run.exitCode);
        EXPECT_EQ(expected, ReadWholeFile(captureLog));
    }
}

} // namespace
