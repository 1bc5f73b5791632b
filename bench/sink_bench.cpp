/* sink_bench.cpp - how long each report sink of the module takes.
 *
 * SINKBENCH <module> <folder> <mark-up INI> <runs> <drives>...
 *
 * For each drive count, prepares <folder> as the host suite would (the
 * module, the mark-up INI, a simulated machine of that many drives with 30
 * attributes each) and then, <runs> times in turn, times the module's bare
 * start (the self-report query), an HTML report, INI results, a report into
 * the host's edit control, and the own window's first report and refresh.
 * Every figure is a ratio to the bare start of the same round, so a drift
 * of the machine's speed cancels; the table gives the median of the rounds.
 * The window's list is compared with the host list's report each time; a
 * drive count where they differed is marked in the table. */
#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report_window.h"
#include "resource.h"
#include "test_host.h"

namespace {

const int kAttributes = 30;
/* A report run of a large machine before the list was fast took minutes. */
const DWORD kRunTimeoutMs = 600000;

enum Sink { BARE, HTML, INI, HOST_LIST, WINDOW_FIRST, WINDOW_REFRESH, SINKS };
const char *const kSinkNames[SINKS] = {"bare s", "HTML", "INI", "host list", "window",
                                       "refresh"};

double Seconds()
{
    static LARGE_INTEGER frequency;
    if (!frequency.QuadPart)
        QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return (double)now.QuadPart / (double)frequency.QuadPart;
}

bool Fail(const char *what, const std::string &why)
{
    fprintf(stderr, "SINKBENCH: %s: %s\n", what, why.c_str());
    return false;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

class Bench {
public:
    explicit Bench(const std::string &program) : program_(program)
    {
        title_ = testhost::ProgramString(program.c_str(), IDS_WINDOW_TITLE);
    }

    /* Whether the own window's list ever held other text than the host list. */
    bool differed() const { return differs_; }

    /* One round: the seconds of every sink. */
    bool Round(double seconds[SINKS])
    {
        return Timed(seconds[BARE], "SELFREPORT", "bare start")
               && FileSink(seconds[HTML], "40000000", "report.htm", "HTML report")
               && FileSink(seconds[INI], "20000000", "results.ini", "INI results")
               && HostListSink(seconds[HOST_LIST])
               && WindowSink(seconds[WINDOW_FIRST], seconds[WINDOW_REFRESH]);
    }

private:
    testhost::Launch LaunchOf(const std::string &tail) const
    {
        testhost::Launch launch = testhost::LaunchOf(program_, tail);
        launch.timeoutMs = kRunTimeoutMs;
        return launch;
    }

    bool Timed(double &seconds, const std::string &tail, const char *what)
    {
        const double start = Seconds();
        const testhost::RunResult run = testhost::Run(LaunchOf(tail));
        seconds = Seconds() - start;
        if (!run.finished)
            return Fail(what, run.error);
        if (!run.boxes.empty())
            return Fail(what, run.boxes[0].text);
        return true;
    }

    bool FileSink(double &seconds, const char *flags, const char *name, const char *what)
    {
        const std::string file = testhost::PathIn(FolderOf(), name);
        DeleteFileA(file.c_str());
        return Timed(seconds, std::string("W=00000000 X=0000 Y=0000 X2=0000 Y2=0000 A=0 F=")
                                  + flags + " FN=" + file,
                     what);
    }

    bool HostListSink(double &seconds)
    {
        /* No text limit: the host list holds the whole report of any machine. */
        testhost::HostList list;
        list.SetLimit(0);
        if (!Timed(seconds, "W=" + list.HandleText() + " X=0000 Y=0000 X2=0000 Y2=0000 A=0",
                   "host list"))
            return false;
        report_ = list.Text();
        return true;
    }

    bool WindowSink(double &first, double &refresh)
    {
        const double start = Seconds();
        testhost::Program program(LaunchOf(windowtest::kOwnWindowTail));
        HWND frame = nullptr;
        if (!program.WaitForWindow(title_.c_str(), &frame))
            return Fail("own window", "no window");
        /* The first report is written before the message loop starts, so a
         * message sent now is answered once it is done. */
        const testing::AssertionResult shown = program.WaitUntil(
            [&] {
                return SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_NORMAL, kRunTimeoutMs,
                                           nullptr) != 0;
            },
            "the first report");
        first = Seconds() - start;
        if (!shown)
            return Fail("own window", shown.message());
        if (windowtest::ListText(windowtest::ListOf(frame)) != report_)
            differs_ = true;

        const double again = Seconds();
        SendMessageTimeoutA(frame, WM_COMMAND, IDM_REFRESH, 0, SMTO_NORMAL, kRunTimeoutMs,
                            nullptr);
        refresh = Seconds() - again;
        if (windowtest::ListText(windowtest::ListOf(frame)) != report_)
            differs_ = true;
        if (!program.boxes().empty())
            return Fail("own window", program.boxes()[0].text);
        PostMessageA(frame, WM_CLOSE, 0, 0);
        return program.WaitForExit() || Fail("own window", "did not close");
    }

    std::string FolderOf() const
    {
        return program_.substr(0, program_.find_last_of('\\'));
    }

    std::string program_;
    std::string title_;
    std::string report_;
    bool differs_ = false;
};

bool BenchDrives(const char *module, const char *folder, const char *markup, int runs,
                 int drives)
{
    const char kProgramName[] = "TALVIDRA.EXE";
    testing::AssertionResult ready = testhost::MakeFolder(folder);
    if (ready)
        ready = testhost::CopyInto(folder, module, kProgramName);
    if (ready)
        ready = testhost::CopyInto(folder, markup, testhost::kMarkupIni);
    if (ready)
        ready = testhost::WriteInto(folder, testhost::kDrivesIni,
                                    testhost::LargeDriveSet(drives, kAttributes));
    if (!ready)
        return Fail("prepare the module's folder", ready.message());
    const std::string program = testhost::PathIn(folder, kProgramName);

    Bench bench(program);
    std::vector<double> figures[SINKS];
    for (int run = 0; run < runs; ++run) {
        double seconds[SINKS];
        if (!bench.Round(seconds))
            return false;
        figures[BARE].push_back(seconds[BARE]);
        for (int sink = BARE + 1; sink < SINKS; ++sink)
            figures[sink].push_back(seconds[sink] / seconds[BARE]);
    }
    printf("%6d", drives);
    for (int sink = 0; sink < SINKS; ++sink)
        printf(sink == BARE ? " %10.3f" : " %10.1f", Median(figures[sink]));
    std::vector<double> first, refresh;
    for (int run = 0; run < runs; ++run) {
        first.push_back(figures[WINDOW_FIRST][run] / figures[HOST_LIST][run]);
        refresh.push_back(figures[WINDOW_REFRESH][run] / figures[HOST_LIST][run]);
    }
    printf(" %12.2f %12.2f%s\n", Median(first), Median(refresh),
           bench.differed() ? "  (the window's list differed from the host list)" : "");
    fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 6) {
        fprintf(stderr, "usage: SINKBENCH <module> <folder> <mark-up INI> <runs> <drives>...\n");
        return 2;
    }
    const int runs = atoi(argv[4]);
    if (runs < 1)
        return Fail("runs", argv[4]) ? 0 : 2;
    testhost::RemoveLanguage();
    printf("%6s", "drives");
    for (int sink = 0; sink < SINKS; ++sink)
        printf(" %10s", kSinkNames[sink]);
    printf(" %12s %12s\n", "window/host", "refresh/host");
    for (int i = 5; i < argc; ++i) {
        const int drives = atoi(argv[i]);
        if (drives < 1 || !BenchDrives(argv[1], argv[2], argv[3], runs, drives))
            return 1;
    }
    return 0;
}
