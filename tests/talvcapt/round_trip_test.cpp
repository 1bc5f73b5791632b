/* round_trip_test.cpp - replay is exact: for every machine the tests know,
 * the simulated-driver capture program records it, and the simulated-
 * driver module then reports on the captured file byte for byte what it
 * reports on the machine itself: into the host's list, an HTML file and an
 * INI results file, in two languages per machine (every language on the NT
 * sample machine, every string table on the 9x one), and for a few
 * machines the text of its own report window as well.
 *
 * The machines: every drive-set file of examples/machines and
 * tests/survey/machines, the drive-set texts of the drive-set fuzz target's
 * seed corpus (each input's text before its first NUL), large machines of
 * the test host (LargeDriveSet), no drive-set file at all, and generated
 * machines: the NT family with 1 to 32 drives and the 9x family with every
 * device map of one to four drives, their drives answering in every mode,
 * with whole sectors, later data reads of their own, and drives that do
 * not open or have no SMART. */
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <set>
#include <string>
#include <vector>

#include "report_window.h"
#include "resource.h"
#include "test_host.h"
#include "test_paths.h"

namespace {

using testhost::PathIn;
using testhost::ReadWholeFile;

struct Machine {
    std::string name;
    std::string text;      /* the drive-set file's bytes */
    bool noFile;           /* no drive-set file at all */
    std::vector<int> languages;
    bool window;           /* the own window's text compared too */
};

/* The language indexes with string tables of their own. */
const int kTables[] = {0, 2, 4, 7, 8, 14, 15, 18, 20, 24};
const int kTableCount = sizeof kTables / sizeof kTables[0];

/* A small deterministic generator: the same machines on every run. */
class Choices {
public:
    explicit Choices(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    int Below(int count)
    {
        state_ = state_ * 1103515245u + 12345u;
        return (int)((state_ >> 8) % (uint32_t)count);
    }
    std::string Hex(int bytes)
    {
        static const char digits[] = "0123456789ABCDEF";
        std::string text;
        for (int i = 0; i < bytes; ++i) {
            const int byte = Below(256);
            text += digits[byte >> 4];
            text += digits[byte & 15];
        }
        return text;
    }

private:
    uint32_t state_;
};

std::string Format(const char *format, int a, int b = 0, int c = 0, int d = 0, int e = 0)
{
    char text[128];
    snprintf(text, sizeof text, format, a, b, c, d, e);
    return text;
}

/* A mode word, mostly ok. */
const char *Mode(Choices &choose)
{
    static const char *const modes[] = {"ok", "ok", "ok", "ok", "ok", "ok", "fail", "error",
                                        "errordata", "ERRORDATA"};
    return modes[choose.Below(10)];
}

/* The drive keys of one generated drive with up to attributes attributes. */
std::string DriveKeys(Choices &choose, int attributes)
{
    static const char *const statuses[] = {"0x4F 0xC2", "0x4F 0xC2", "0xF4 0x2C", "0x00 0x00",
                                           "0x12 0x34"};
    std::string keys = std::string("ReadData=") + Mode(choose) + "\r\n";
    keys += std::string("ReturnStatus=") + Mode(choose) + "\r\n";
    keys += std::string("ReadThresholds=") + Mode(choose) + "\r\n";
    keys += std::string("Status=") + statuses[choose.Below(5)] + "\r\n";
    if (choose.Below(4) == 0)
        keys += std::string("ReadDataAgain=") + Mode(choose) + "\r\n";
    keys += Format("OfflineCapability=0x%02X\r\n", choose.Below(256));
    if (choose.Below(5) == 0) {
        keys += "DataSector=" + choose.Hex(512) + "\r\n";
    } else {
        static const int flagKinds[] = {0x33, 0x32, 0x13, 0x10, 0xFAFD, 0x0B};
        const int count = 1 + choose.Below(attributes);
        for (int slot = 0; slot < count; ++slot) {
            const int value = 1 + choose.Below(253);
            const int threshold = choose.Below(3) == 0 ? value + choose.Below(3) - 1 : choose.Below(value);
            keys += Format("Attr%d=%d 0x%04X %d %d ", slot, 1 + choose.Below(255),
                           flagKinds[choose.Below(6)], value, choose.Below(256));
            keys += Format("%d %d\r\n", threshold < 0 ? 0 : threshold, choose.Below(100000));
        }
    }
    if (choose.Below(5) == 0)
        keys += "ThresholdSector=" + choose.Hex(512) + "\r\n";
    if (choose.Below(6) == 0)
        keys += "DataSectorAgain=" + choose.Hex(512) + "\r\n";
    return keys;
}

std::string DeviceKeys(Choices &choose, int deviceMap)
{
    static const char *const capabilities[] = {"0x07", "0x07", "0x05", "0x01", "0x04",
                                               "0x80000007"};
    std::string keys = Format("Version=%d\r\nRevision=%d\r\n", 1 + choose.Below(2), choose.Below(3));
    keys += std::string("Capabilities=") + capabilities[choose.Below(6)] + "\r\n";
    if (deviceMap >= 0)
        keys += Format("IDEDeviceMap=0x%02X\r\n", deviceMap);
    return keys;
}

/* NT: drives physical drives; some without SMART, and after the last a
 * drive that does not open, or one beyond a gap that the survey never
 * reaches. */
std::string NtMachine(int drives)
{
    Choices choose(drives);
    std::string text = "[Machine]\r\nFamily=NT\r\n";
    const int attributes = drives < 2 ? 30 : 60 / drives;
    for (int drive = 0; drive < drives; ++drive) {
        text += Format("[PhysicalDrive%d]\r\n", drive) + DeviceKeys(choose, -1);
        if (choose.Below(12) == 0)
            text += "GetVersion=0\r\n";
        text += DriveKeys(choose, attributes);
    }
    if (drives % 3 == 1)
        text += Format("[PhysicalDrive%d]\r\nOpen=0\r\n", drives);
    if (drives % 3 == 2)
        text += Format("[PhysicalDrive%d]\r\n", drives + 1) + DeviceKeys(choose, -1);
    return text;
}

/* 9x: the device map's drives (ATAPI devices beside them), a section for
 * every position. */
std::string NinexMachine(int deviceMap)
{
    Choices choose(100 + deviceMap);
    std::string text = "[Machine]\r\nFamily=9x\r\n[smartvsd]\r\n" + DeviceKeys(choose, deviceMap);
    for (int position = 0; position < 4; ++position)
        text += Format("[Position%d]\r\n", position) + DriveKeys(choose, 30);
    return text;
}

/* The drive-set files of a folder, by name. */
void AddFiles(std::vector<Machine> *machines, const std::string &folder, const char *pattern,
              const char *prefix, bool textBeforeNul)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(PathIn(folder, pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    std::set<std::string> names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.insert(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    for (const std::string &name : names) {
        std::string text = ReadWholeFile(PathIn(folder, name.c_str()));
        if (textBeforeNul)
            text = text.substr(0, text.find('\0'));
        machines->push_back(Machine{prefix + name, text, false, {}, false});
    }
}

std::vector<Machine> Machines()
{
    std::vector<Machine> machines;
    AddFiles(&machines, EXAMPLES_DIR "\\machines", "*.ini", "examples_", false);
    AddFiles(&machines, TESTS_DIR "\\survey\\machines", "*.ini", "survey_", false);
    AddFiles(&machines, FUZZ_CORPUS_DIR "\\drive_set", "*", "fuzz_", true);
    machines.push_back(Machine{"large_8_drives", testhost::LargeDriveSet(8, 30), false, {}, false});
    machines.push_back(Machine{"large_32_drives", testhost::LargeDriveSet(32, 4), false, {}, false});
    machines.push_back(Machine{"no_drive_set_file", "", true, {}, false});
    for (int drives = 1; drives <= 32; ++drives)
        machines.push_back(Machine{"nt_" + std::to_string(drives) + "_drives", NtMachine(drives),
                                   false, {}, drives == 3});
    /* Every set of present positions; again with all but the first of
     * them ATAPI devices; no device, and ATAPI devices only. */
    std::vector<int> maps;
    for (int present = 1; present < 16; ++present)
        maps.push_back(present);
    for (int present = 1; present < 16; ++present)
        if (present & (present - 1))
            maps.push_back(present | (present & (present - 1)) << 4);
    maps.push_back(0x00);
    maps.push_back(0x33);
    for (int deviceMap : maps)
        machines.push_back(Machine{Format("9x_map_0x%02X", deviceMap), NinexMachine(deviceMap),
                                   false, {}, false});
    for (size_t i = 0; i < machines.size(); ++i) {
        Machine &m = machines[i];
        if (m.name == "examples_nt-sample.ini") {
            for (int language = 0; language < 25; ++language)
                m.languages.push_back(language);
            m.window = true;
        } else if (m.name == "examples_9x-sample.ini") {
            m.languages.assign(kTables, kTables + kTableCount);
            m.window = true;
        } else {
            m.languages.push_back(kTables[i % kTableCount]);
            m.languages.push_back(kTables[(i * 3 + 1) % kTableCount]);
            if (m.languages[1] == m.languages[0])
                m.languages.pop_back();
        }
    }
    return machines;
}

void PrintTo(const Machine &machine, std::ostream *out)
{
    *out << machine.name;
}

const std::vector<Machine> &AllMachines()
{
    static const std::vector<Machine> machines = Machines();
    return machines;
}

enum class Sink { List, Html, Ini };
const char *const kSinkNames[] = {"host list", "HTML report", "INI results"};

/* A report run may take a while on the largest machines. */
const DWORD kRunMs = 300000;

/* The first line where two reports differ, for the failure message. */
std::string FirstDifference(const std::string &expected, const std::string &actual)
{
    size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    const size_t line = expected.rfind('\n', at ? at - 1 : 0);
    const size_t from = line == std::string::npos ? 0 : line + 1;
    return "at byte " + std::to_string(at) + ":\n--- on the machine:\n" +
           expected.substr(from, 200) + "\n--- on the capture:\n" + actual.substr(from, 200);
}

class RoundTrip : public ::testing::TestWithParam<Machine> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testhost::PrepareProgramFolder(TALVIDRA_SIM_EXE, &module_));
        ASSERT_TRUE(testhost::CopyInto(module_.folder, EXAMPLES_DIR "\\BRMRW32H.INI",
                                       testhost::kMarkupIni));
        ASSERT_TRUE(testhost::CopyInto(module_.folder, TALVCAPT_SIM_EXE, "TALVCAPT.EXE"));
        original_ = PathIn(module_.folder, GetParam().noFile ? "none.ini" : "machine.ini");
        if (!GetParam().noFile) {
            ASSERT_TRUE(testhost::WriteWholeFile(original_, GetParam().text));
        }
        capture_ = PathIn(module_.folder, "capture.ini");
    }

    testhost::Launch LaunchWith(const std::string &tail, const std::string &driveSet) const
    {
        testhost::Launch launch = testhost::LaunchOf(module_.program, tail);
        launch.env.push_back({"TALVIDRA_DRIVES", driveSet});
        launch.timeoutMs = kRunMs;
        return launch;
    }

    ::testing::AssertionResult Capture()
    {
        testhost::Launch launch =
            testhost::LaunchOf(PathIn(module_.folder, "TALVCAPT.EXE"), "capture.ini");
        launch.env.push_back({"TALVIDRA_DRIVES", original_});
        launch.timeoutMs = kRunMs;
        const testhost::RunResult run = testhost::Run(launch);
        if (!run.finished || run.exitCode != 0)
            return ::testing::AssertionFailure()
                   << "the capture ended with " << run.exitCode << " " << run.error;
        return ::testing::AssertionSuccess();
    }

    std::string Report(Sink sink, const std::string &driveSet)
    {
        if (sink == Sink::List) {
            testhost::HostList list;
            list.SetLimit(0);
            const testhost::RunResult run = testhost::Run(
                LaunchWith("W=" + list.HandleText() + " X=0 Y=0 X2=0 Y2=0 A=0", driveSet));
            EXPECT_TRUE(testhost::Finished(run));
            EXPECT_EQ(0u, run.exitCode);
            return list.Text();
        }
        const bool html = sink == Sink::Html;
        const std::string file = PathIn(module_.folder, html ? "report.htm" : "results.ini");
        DeleteFileA(file.c_str());
        const testhost::RunResult run =
            testhost::Run(LaunchWith(std::string("W=0 X=0 Y=0 X2=0 Y2=0 A=0 F=") +
                                         (html ? "40000000" : "20000000") + " FN=" + file,
                                     driveSet));
        EXPECT_TRUE(testhost::Finished(run));
        EXPECT_EQ(0u, run.exitCode);
        EXPECT_TRUE(run.boxes.empty());
        return ReadWholeFile(file);
    }

    /* The own window on the drive set shows the report text. */
    ::testing::AssertionResult WindowShows(const std::string &driveSet, const std::string &report)
    {
        testhost::Program program(LaunchWith(windowtest::kOwnWindowTail, driveSet));
        const std::string title = testhost::ProgramString(module_.program.c_str(), IDS_WINDOW_TITLE);
        HWND frame;
        ::testing::AssertionResult shown = program.WaitForWindow(title.c_str(), &frame);
        if (!shown)
            return shown;
        std::string last;
        ::testing::AssertionResult same = program.WaitUntil(
            [&] {
                last = windowtest::ListText(windowtest::ListOf(frame));
                return last == report;
            },
            "the report in the window");
        PostMessageA(frame, WM_CLOSE, 0, 0);
        program.WaitForExit();
        if (!same)
            return same << "\n" << FirstDifference(report, last);
        return ::testing::AssertionSuccess();
    }

    testhost::SavedHostSettings saved_;
    testhost::ProgramFolder module_;
    std::string original_;
    std::string capture_;
};

TEST_P(RoundTrip, ReportsOnTheCaptureAreTheMachinesOwn)
{
    const Machine &machine = GetParam();
    ASSERT_TRUE(Capture());
    ASSERT_NE(std::string::npos, ReadWholeFile(capture_).find("[Machine]"));
    for (int language : machine.languages) {
        SCOPED_TRACE(testing::Message() << "language " << language);
        testhost::SetLanguage(language);
        for (Sink sink : {Sink::List, Sink::Html, Sink::Ini}) {
            SCOPED_TRACE(kSinkNames[(int)sink]);
            const std::string expected = Report(sink, original_);
            /* The INI results of a machine without SMART drives hold no key:
             * no file is made. */
            if (sink != Sink::Ini) {
                ASSERT_FALSE(expected.empty());
            }
            const std::string actual = Report(sink, capture_);
            EXPECT_TRUE(expected == actual) << FirstDifference(expected, actual);
        }
    }
    if (machine.window) {
        testhost::SetLanguage(0);
        const std::string report = Report(Sink::List, original_);
        EXPECT_TRUE(WindowShows(original_, report));
        EXPECT_TRUE(WindowShows(capture_, report));
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, RoundTrip, ::testing::ValuesIn(AllMachines()),
                         [](const ::testing::TestParamInfo<Machine> &info) {
                             std::string name = info.param.name;
                             for (char &c : name)
                                 if (!isalnum((unsigned char)c))
                                     c = '_';
                             return name;
                         });

} // namespace
