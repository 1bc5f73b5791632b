/* guide_host_test.cpp - the whole host of docs/guide.md, built from the
 * page's own text (examples/guide), does what the guide says of it. It
 * runs as a user runs it, on the module built with the simulated SMART
 * driver: each mode on the sample machine and, where the mode tells it, on
 * a machine without a SMART device; file modes whose file cannot be written,
 * with the module's cause line received through the debug-output listener;
 * a folder with a blank and a long file name; the own window twice, the
 * second start refreshing the first window, and once where it cannot be
 * made. The page itself: the bounds in its table of timeouts are the
 * host's, and its other code blocks call only functions the whole host
 * shows. */
#include <windows.h>

#include <set>

#include "markdown_reader.h"
#include "report_window.h"
#include "test_host.h"
#include "test_paths.h"

using namespace testhost;

namespace {

const char kNoDeviceMachine[] = "[Machine]\r\nFamily=NT\r\n";
const char kNtSample[] = EXAMPLES_DIR "\\machines\\nt-sample.ini";
const char kGuideHostOpening[] = "/* minhost.c";

struct HostRun {
    RunResult result;
    std::string output;   /* what the host printed */
};

class GuideHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RemoveLanguage();
        ASSERT_TRUE(PrepareProgramFolder(TALVIDRA_SIM_EXE, &module_));
        ASSERT_TRUE(CopyInto(module_.folder, EXAMPLES_DIR "\\BRMRW32H.INI", kMarkupIni));
        host_ = PathIn(module_.folder, "MINHOST.EXE");
        ASSERT_TRUE(CopyInto(module_.folder, GUIDE_HOST_EXE, "MINHOST.EXE"));
    }

    /* MINHOST <module> <arguments>, the module surveying the drive set. */
    Launch HostLaunch(const std::string &arguments, const std::string &drives)
    {
        Launch launch = LaunchOf(host_, module_.program + " " + arguments);
        launch.env.push_back({"TALVIDRA_DRIVES", drives});
        /* A file per run: under Wine a module the host left running (its own
         * window) holds the host's standard output open. */
        launch.outputFile = PathIn(module_.folder, ("host-output-" + std::to_string(++runs_) +
                                                    ".txt").c_str());
        launch.timeoutMs = 120000;
        return launch;
    }

    /* What the host of the launch printed. */
    static std::string PrintedBy(const Launch &launch)
    {
        /* The C runtime's text mode ends the printed lines with CR LF. */
        std::string output;
        for (char c : ReadWholeFile(launch.outputFile))
            if (c != '\r')
                output += c;
        return output;
    }

    HostRun RunHost(const std::string &arguments, const std::string &drives)
    {
        const Launch launch = HostLaunch(arguments, drives);
        HostRun run;
        run.result = testhost::Run(launch);
        run.output = PrintedBy(launch);
        return run;
    }

    std::string NoDeviceMachine()
    {
        const std::string path = PathIn(module_.folder, "none.ini");
        EXPECT_TRUE(WriteWholeFile(path, kNoDeviceMachine));
        return path;
    }

    std::string Out(const char *name) const { return PathIn(module_.folder, name); }

    SavedHostSettings saved_;
    ProgramFolder module_;
    std::string host_;
    int runs_ = 0;
};

TEST_F(GuideHostTest, TellsEachModesOutcome)
{
    const struct {
        const char *arguments;
        const char *out;   /* the file of a file mode, in the module's folder */
        bool noDevice;
        DWORD exitCode;
        const char *said;
    } cases[] = {
        {"selfreport", nullptr, false, 2, "exit code 2: a module of the suite\n"},
        {"ini", "R.INI", false, 0, "exit code 0: INI results written\n"},
        {"ini", "R.INI", true, 0, "exit code 0: no SMART device (no key, no file)\n"},
        {"html", "R.HTM", false, 0, "exit code 0: a report of the drives\n"},
        {"html", "R.HTM", true, 0, "exit code 0: no SMART device (the report explains it)\n"},
        {"list", nullptr, false, 0, "exit code 0: a report of the drives\n"},
        {"list", nullptr, true, 0, "exit code 0: no SMART device (the report explains it)\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.arguments) + (c.noDevice ? " without a SMART device" : ""));
        std::string arguments = c.arguments;
        if (c.out)
            arguments += " " + Out(c.out);
        const HostRun run = RunHost(arguments, c.noDevice ? NoDeviceMachine() : kNtSample);
        ASSERT_TRUE(Finished(run.result));
        EXPECT_EQ(c.exitCode, run.result.exitCode) << run.output;
        EXPECT_NE(std::string::npos, run.output.find(c.said)) << run.output;
        if (c.out) {
            EXPECT_EQ(!c.noDevice || std::string(c.arguments) == "html", FileExists(Out(c.out)))
                << c.out;
        }
    }
}

/* A report that cannot reach its file: exit code 1, and the host prints the
 * module's own cause line, received as a debug-output listener. */
TEST_F(GuideHostTest, PrintsTheCauseLineOfAFailure)
{
    const std::string readOnly = Out("R.INI");
    ASSERT_TRUE(WriteWholeFile(readOnly, "[Settings]\r\nkept=1\r\n"));
    ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
    const std::string folder = Out("R.HTM");
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    const struct {
        std::string arguments, line;
    } cases[] = {
        {"ini " + readOnly, ": the file is read-only\n"},
        {"html " + folder, ": the name is a folder\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments);
        const HostRun run = RunHost(c.arguments, kNtSample);
        ASSERT_TRUE(Finished(run.result));
        EXPECT_EQ(1u, run.result.exitCode) << run.output;
        EXPECT_NE(std::string::npos,
                  run.output.find("exit code 1: the report did not reach its sink whole\n"
                                  "TALVIDRA: the report did not reach "))
            << run.output;
        EXPECT_NE(std::string::npos, run.output.find(c.line)) << run.output;
    }
    SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
}

/* FN needs the short form of its folder only: a folder with blanks is
 * passed short, the file keeps its long name. */
TEST_F(GuideHostTest, PassesAFolderWithBlanksAndALongName)
{
    const std::string folder = Out("My Results Folder");
    ASSERT_TRUE(MakeFolder(folder));
    const std::string file = folder + "\\smart-results-of-today.ini";
    const HostRun run = RunHost("ini \"" + file + "\"", kNtSample);
    ASSERT_TRUE(Finished(run.result));
    EXPECT_EQ(0u, run.result.exitCode) << run.output;
    EXPECT_NE(std::string::npos, run.output.find(" FN=")) << run.output;
    EXPECT_EQ(std::string::npos, run.output.find("My Results Folder")) << run.output;
    EXPECT_EQ(std::vector<std::string>{"smart-results-of-today.ini"}, FolderEntries(folder));
    EXPECT_TRUE(IniHasKey(file, "Settings", "bDrive0_SmartInfoAvailable"));
}

/* The top-level window of class BRMRWAPP, or nullptr. */
HWND ReportWindow()
{
    return FindWindowA("BRMRWAPP", nullptr);
}

TEST_F(GuideHostTest, OwnWindowWithItsFirstReportThenARefresh)
{
    ASSERT_EQ(nullptr, ReportWindow()) << "a report window is open already";
    /* A machine whose report takes seconds: its window shows long before
     * the report is complete. */
    const std::string drives = PathIn(module_.folder, "large.ini");
    ASSERT_TRUE(WriteWholeFile(drives, LargeDriveSet(32, 30)));
    const HostRun first = RunHost("window", drives);
    ASSERT_TRUE(Finished(first.result));
    EXPECT_EQ(0u, first.result.exitCode) << first.output;
    EXPECT_NE(std::string::npos, first.output.find("the report window shows its report\n"))
        << first.output;

    const HWND frame = ReportWindow();
    ASSERT_NE(nullptr, frame) << "the module's window is gone with the host";
    DWORD module = 0;
    GetWindowThreadProcessId(frame, &module);
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, module);
    ASSERT_NE(nullptr, process);
    /* The host went on once the first report was complete: the moment the
     * host has ended, the window's thread answers at once, and the report
     * is there whole. */
    DWORD_PTR answer = 0;
    EXPECT_NE(0, SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_BLOCK, 1000, &answer))
        << "the window's thread is still writing its first report";
    const std::string report = windowtest::ListText(windowtest::ListOf(frame));
    EXPECT_NE(std::string::npos, report.find("\r\nDRIVE 31\r\n")) << report.size();

    const HostRun second = RunHost("window", drives);
    EXPECT_TRUE(Finished(second.result));
    EXPECT_EQ(0u, second.result.exitCode) << second.output;
    EXPECT_NE(std::string::npos,
              second.output.find("exit code 0: a copy already running took the refresh\n"))
        << second.output;

    /* Ended as a host ends it: the window's Exit command. */
    PostMessageA(frame, WM_COMMAND, 101, 0);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process, 30000));
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process, &code);
    EXPECT_EQ(0u, code);
    CloseHandle(process);
}

/* An own window the system refuses to make: the module's box, which a
 * person closes, then exit code 4, which the host says and ends with. */
TEST_F(GuideHostTest, SaysWhenTheWindowCannotBeMade)
{
    WindowRefusalHook hook;
    ASSERT_TRUE(hook.Installed());
    Launch launch = HostLaunch("window", kNtSample);
    launch.env.push_back({kRefusedWindowVariable, "frame"});
    Program host(launch);
    ASSERT_TRUE(host.WaitUntil([&] { return PressOkInABoxOutside(host.processId()); },
                               "the module's box"));
    ASSERT_TRUE(host.WaitForExit());
    const std::string output = PrintedBy(launch);
    EXPECT_EQ(4u, host.exitCode()) << output;
    EXPECT_NE(std::string::npos,
              output.find("exit code 4: its window could not be made (after its message box)\n"))
        << output;
}

/* The bound in seconds of a cell of the guide's table of timeouts: "26 min
 * (...)" or "30 s"; -1 for another text. */
long BoundOfCell(const std::string &cell)
{
    long value = 0;
    size_t i = 0;
    for (; i < cell.size() && cell[i] >= '0' && cell[i] <= '9'; ++i)
        value = value * 10 + (cell[i] - '0');
    if (i == 0)
        return -1;
    if (cell.compare(i, 4, " min") == 0)
        return value * 60;
    if (cell.compare(i, 2, " s") == 0)
        return value;
    return -1;
}

std::string GuideText()
{
    return ReadWholeFile(DOCS_DIR "\\guide.md");
}

TEST_F(GuideHostTest, BoundsAreTheGuidesTable)
{
    const MarkdownTable table = TableUnder(GuideText(), "## Timeouts");
    ASSERT_EQ(5u, table.rows.size()) << "rows of the guide's table of timeouts";
    /* The table's rows in its order: INI, HTML, host list, own window, query. */
    const std::string arguments[] = {"ini " + Out("R.INI"), "html " + Out("R.HTM"), "list",
                                     "window", "selfreport"};
    for (size_t i = 0; i < table.rows.size(); ++i) {
        SCOPED_TRACE(table.rows[i][0]);
        ASSERT_EQ(3u, table.rows[i].size());
        const long bound = BoundOfCell(table.rows[i][2]);
        ASSERT_GT(bound, 0) << table.rows[i][2];
        const HostRun run = RunHost(arguments[i], NoDeviceMachine());
        ASSERT_TRUE(Finished(run.result));
        EXPECT_NE(std::string::npos,
                  run.output.find("waiting at most " + std::to_string(bound) + " s\n"))
            << run.output;
        if (HWND frame = ReportWindow())
            PostMessageA(frame, WM_CLOSE, 0, 0);
    }
}

bool IsIdentifierPart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '_';
}

/* The names followed by '(' in C text, keywords and macros in capitals
 * left out. */
std::set<std::string> CalledNames(const std::string &code)
{
    static const std::set<std::string> keywords = {"if", "for", "while", "switch", "return",
                                                   "sizeof", "else", "do"};
    std::set<std::string> names;
    for (size_t i = 0; i < code.size(); ++i) {
        if (!IsIdentifierPart(code[i]) || (i > 0 && IsIdentifierPart(code[i - 1])))
            continue;
        size_t end = i;
        while (end < code.size() && IsIdentifierPart(code[end]))
            ++end;
        size_t next = end;
        while (next < code.size() && code[next] == ' ')
            ++next;
        const std::string name = code.substr(i, end - i);
        bool capitals = true;
        for (char c : name)
            capitals = capitals && !(c >= 'a' && c <= 'z');
        if (next < code.size() && code[next] == '(' && !keywords.count(name) && !capitals)
            names.insert(name);
        i = end;
    }
    return names;
}

TEST(GuidePage, OtherCodeBlocksCallOnlyTheHostsFunctions)
{
    const std::vector<CodeBlock> blocks = CodeBlocks(GuideText());
    const CodeBlock *host = nullptr;
    for (const CodeBlock &block : blocks)
        if (block.language == "c" && block.text.compare(0, 12, kGuideHostOpening) == 0)
            host = &block;
    ASSERT_NE(nullptr, host) << "no C block that opens with " << kGuideHostOpening;
    const std::set<std::string> shown = CalledNames(host->text);
    ASSERT_TRUE(shown.count("WaitForModule") && shown.count("CreateProcessA"))
        << "the reading of the host's calls is broken";
    for (const CodeBlock &block : blocks) {
        if (&block == host || block.language != "c")
            continue;
        for (const std::string &name : CalledNames(block.text))
            EXPECT_EQ(1u, shown.count(name))
                << "a C block of guide.md calls " << name
                << ", which the whole host neither defines nor calls:\n" << block.text;
    }
}

} // namespace
