/* example_host_test.cpp - the example host (examples/host) does what the
 * guide says of it. It lies beside the simulated-driver module, as a host
 * suite's program lies beside its modules, and runs in its command-line
 * form: one mode, its edit control's text into a log file, the outcome as
 * its exit code. Each mode runs on the sample machine and, where the mode
 * tells it, on a machine without a SMART device; a file mode whose file
 * cannot be written ends in a failure whose cause line the host received;
 * the own window runs twice, the host going on once the first report is
 * complete, the second host finding the first window, and once where it
 * cannot be made. */
#include <windows.h>

#include <string>
#include <vector>

#include "test_host.h"
#include "test_paths.h"

using namespace testhost;

namespace {

/* The example host's outcomes (its exit codes). */
const DWORD kReport = 0;
const DWORD kFailed = 1;
const DWORD kNoDevice = 2;
const DWORD kNotStarted = 4;
const DWORD kRefreshed = 6;

const char kNoDeviceMachine[] = "[Machine]\r\nFamily=NT\r\n";

class ExampleHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrepareProgramFolder(TALVIDRA_SIM_EXE, &module_));
        ASSERT_TRUE(CopyInto(module_.folder, EXAMPLES_DIR "\\BRMRW32H.INI", kMarkupIni));
        ASSERT_TRUE(CopyInto(module_.folder, EXAMPLE_HOST_EXE, "HOST.EXE"));
        host_ = PathIn(module_.folder, "HOST.EXE");
        log_ = PathIn(module_.folder, "host.log");
    }

    /* Runs the host with the arguments on the drive set; its log in *log. */
    RunResult RunHost(const std::string &arguments, const std::string &drives,
                      std::string *log)
    {
        DeleteFileA(log_.c_str());
        Launch launch = LaunchOf(host_, arguments + " /log " + log_);
        launch.env.push_back({"TALVIDRA_DRIVES", drives});
        launch.timeoutMs = 120000;
        RunResult result = testhost::Run(launch);
        *log = ReadWholeFile(log_);
        return result;
    }

    std::string NoDeviceMachine()
    {
        const std::string path = PathIn(module_.folder, "none.ini");
        EXPECT_TRUE(WriteWholeFile(path, kNoDeviceMachine));
        return path;
    }

    std::string Out(const char *name) const { return PathIn(module_.folder, name); }

    ProgramFolder module_;
    std::string host_, log_;
};

const char kNtSample[] = EXAMPLES_DIR "\\machines\\nt-sample.ini";
const char k9xSample[] = EXAMPLES_DIR "\\machines\\9x-sample.ini";

struct ModeCase {
    const char *mode;
    const char *out;          /* /out file name in the module's folder, or nullptr */
    bool noDevice;            /* the machine without a SMART device, else the sample */
    const char *sample;
    DWORD outcome;
    std::vector<std::string> logLines;
};

TEST_F(ExampleHostTest, TellsReportFromNoSmartDeviceInEachMode)
{
    const ModeCase cases[] = {
        {"ini", "R.INI", false, kNtSample, kReport,
         {"The module ended with exit code 0",
          "Drive 0: SMART data; verdict: no predictive failures; 13 attributes, 0 failed.",
          "Drive 1: SMART data; verdict: predictive failures; 13 attributes, 3 failed; "
          "exceeding its design life; predicting data loss.",
          "Drive 2: no SMART data; verdict: none; 0 attributes, 0 failed."}},
        {"ini", "R.INI", false, k9xSample, kReport, {"Drive 0: SMART data"}},
        {"ini", "R.INI", true, nullptr, kNoDevice,
         {"The module ended with exit code 0", "No SMART device: the results hold no drive."}},
        {"html", "R.HTM", false, kNtSample, kReport, {"HTML report written."}},
        {"html", "R.HTM", true, nullptr, kNoDevice,
         {"No SMART device: the report holds the explanation and no drive."}},
        /* The host list: the report arrives in the host's own control, which
         * the host serves while it waits. */
        {"list", nullptr, false, kNtSample, kReport,
         {"\r\nDRIVE 0\r\n", "Normal Operation\t4\t100\t20\tPassed\t\r\n",
          "Report appended to the host list."}},
        {"list", nullptr, true, nullptr, kNoDevice,
         {" SMART drive information is not available.\r\n",
          "No SMART device: the report holds the explanation and no drive."}},
        {"selfreport", nullptr, false, kNtSample, kReport,
         {"The module ended with exit code 2",
          "It answers the self-report query (bit 0x02 set, bit 0x04 clear).",
          "Description entry 1: SMART Info\r\n", "Description entry 4: TALVIDRA\r\n",
          "Description entry 6: 330\r\n"}},
    };
    for (const ModeCase &c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.noDevice ? " without a SMART device" : "") +
                     (c.sample == k9xSample ? " on Windows 9x" : ""));
        std::string arguments = std::string("/mode ") + c.mode;
        if (c.out) {
            DeleteFileA(Out(c.out).c_str());
            arguments += " /out " + Out(c.out);
        }
        std::string log;
        const RunResult result = RunHost(arguments, c.noDevice ? NoDeviceMachine() : c.sample,
                                         &log);
        ASSERT_TRUE(Finished(result));
        EXPECT_EQ(c.outcome, result.exitCode) << log;
        for (const std::string &line : c.logLines)
            EXPECT_NE(std::string::npos, log.find(line)) << "missing: " << line << "\n" << log;
    }
}

TEST_F(ExampleHostTest, HtmlRunLeavesOneFreshDocument)
{
    const std::string file = Out("R.HTM");
    ASSERT_TRUE(WriteWholeFile(file, "an earlier report\r\n"));
    std::string log;
    ASSERT_TRUE(Finished(RunHost("/mode html /out " + file, kNtSample, &log)));
    const std::string html = ReadWholeFile(file);
    EXPECT_EQ(0u, html.find("<!DOCTYPE html>")) << html.substr(0, 80);
    EXPECT_EQ(html.find("</html>"), html.rfind("</html>"));
    EXPECT_NE(std::string::npos, html.find("<h2>Drive 1</h2>"));
}

/* A file-mode run whose report cannot reach its file: the module ends with
 * exit code 1, the host says the run failed, and what stood at the target
 * stays as it was. */
TEST_F(ExampleHostTest, SaysFailedWhenTheReportCannotReachItsFile)
{
    const std::string folder = Out("R.HTM");
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    const std::string readOnly = Out("R.INI");
    const std::string kept = "[Settings]\r\nkept=1\r\n";
    ASSERT_TRUE(WriteWholeFile(readOnly, kept));
    ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));

    const struct {
        const char *what;
        std::string arguments;
        const char *cause;   /* of the module's debug line, as the host received it */
    } cases[] = {
        {"FN names a folder", "/mode html /out " + folder, ": the name is a folder\n"},
        {"FN is read-only", "/mode ini /out " + readOnly, ": the file is read-only\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::string log;
        const RunResult result = RunHost(c.arguments, kNtSample, &log);
        ASSERT_TRUE(Finished(result));
        EXPECT_EQ(kFailed, result.exitCode) << log;
        EXPECT_NE(std::string::npos, log.find("The module ended with exit code 1")) << log;
        EXPECT_NE(std::string::npos, log.find("The run failed")) << log;
        const size_t line = log.find("\r\nTALVIDRA: the report did not reach ");
        EXPECT_NE(std::string::npos, line) << log;
        EXPECT_NE(std::string::npos, log.find(c.cause, line)) << log;
    }
    const DWORD folderAttributes = GetFileAttributesA(folder.c_str());
    EXPECT_TRUE(folderAttributes != INVALID_FILE_ATTRIBUTES &&
                (folderAttributes & FILE_ATTRIBUTE_DIRECTORY))
        << "the folder named by FN is gone";
    EXPECT_EQ(kept, ReadWholeFile(readOnly));
    SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
}

/* What the host refuses before it starts the module. */
TEST_F(ExampleHostTest, RefusesWhatCannotBePassed)
{
    const struct {
        const char *arguments;
        const char *line;
    } cases[] = {
        {"/mode ini /out C:\\no-such-folder-here\\R.INI",
         "Not started: the output file's folder has no usable path."},
        {"/mode selfreport /module C:\\no-such-folder-here\\TALVIDRA.EXE",
         "Not finished: the module could not be started"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments);
        std::string log;
        const RunResult result = RunHost(c.arguments, kNtSample, &log);
        ASSERT_TRUE(Finished(result));
        EXPECT_EQ(kNotStarted, result.exitCode) << log;
        EXPECT_NE(std::string::npos, log.find(c.line)) << log;
    }
}

/* The process of the top-level window titled "SMART Information", or 0. */
DWORD ReportWindowProcess(HWND *window)
{
    *window = FindWindowA(nullptr, "SMART Information");
    DWORD process = 0;
    if (*window)
        GetWindowThreadProcessId(*window, &process);
    return process;
}

TEST_F(ExampleHostTest, OwnWindowStaysAndASecondHostRefreshesIt)
{
    HWND window = nullptr;
    ASSERT_EQ(0u, ReportWindowProcess(&window)) << "a report window is open already";

    /* A machine whose report takes seconds: its window shows long before
     * the report is complete. */
    const std::string drives = PathIn(module_.folder, "large.ini");
    ASSERT_TRUE(WriteWholeFile(drives, LargeDriveSet(32, 30)));
    std::string log;
    RunResult first = RunHost("/mode window", drives, &log);
    ASSERT_TRUE(Finished(first));
    EXPECT_EQ(kReport, first.exitCode) << log;
    EXPECT_NE(std::string::npos, log.find("shows its report window")) << log;

    const DWORD module = ReportWindowProcess(&window);
    ASSERT_NE(0u, module) << "the module's window is gone with the host";
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, module);
    ASSERT_NE(nullptr, process);
    /* The host went on once the first report was complete: the window's
     * thread answers at once. */
    DWORD_PTR answer = 0;
    EXPECT_NE(0, SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_BLOCK, 1000, &answer))
        << "the window's thread is still writing its first report";

    RunResult second = RunHost("/mode window", drives, &log);
    EXPECT_TRUE(Finished(second));
    EXPECT_EQ(kRefreshed, second.exitCode) << log;
    EXPECT_NE(std::string::npos, log.find("a copy already running took the refresh")) << log;

    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process, 30000));
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process, &code);
    EXPECT_EQ(0u, code);
    CloseHandle(process);
}

/* The module's own window cannot be made (its frame refused by the hook):
 * the module shows its box, which a person closes, and ends with exit code
 * 4; the host says the run failed. */
TEST_F(ExampleHostTest, SaysFailedWhenTheModuleCannotMakeItsWindow)
{
    WindowRefusalHook hook;
    ASSERT_TRUE(hook.Installed());
    DeleteFileA(log_.c_str());
    Launch launch = LaunchOf(host_, "/mode window /log " + log_);
    launch.env.push_back({"TALVIDRA_DRIVES", kNtSample});
    launch.env.push_back({kRefusedWindowVariable, "frame"});
    Program host(launch);
    /* The box belongs to the module, a process the test host does not
     * serve: it is closed here, as the person at the screen would. */
    ASSERT_TRUE(host.WaitUntil([&] { return PressOkInABoxOutside(host.processId()); },
                               "the module's box"));
    ASSERT_TRUE(host.WaitForExit());
    const std::string log = ReadWholeFile(log_);
    EXPECT_EQ(kFailed, host.exitCode()) << log;
    EXPECT_NE(std::string::npos, log.find("The module ended with exit code 4")) << log;
    EXPECT_NE(std::string::npos, log.find("could not create its report window")) << log;
}

} // namespace
