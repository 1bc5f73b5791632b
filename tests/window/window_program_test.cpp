// The module's own report window, started as the host suite starts it (the
// simulated SMART driver playing a drive set beside the program) and used as
// a user or another program would use it: the window and its report, a
// second start, the commands, the copy keys, Save As through the real save
// dialog, and the SmallFont setting written when the window closes.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "report_window.h"
#include "resource.h"
#include "test_host.h"
#include "test_paths.h"

namespace {

using testhost::BoxIcon;
using testhost::MessageBoxSeen;
using testhost::Program;
using namespace windowtest;

/* A drive set other than the sample machine: one drive with one attribute,
 * so a refreshed report is told apart from the first one. */
const char kOtherDriveSet[] =
    "[Machine]\r\nFamily=NT\r\n"
    "[PhysicalDrive0]\r\nCapabilities=0x07\r\nAttr0=9 0x32 55 55 0\r\n";

/* The list's text limit: the longest text Save As writes. */
const LRESULT kListLimit = 65535;

/* The host list of a machine of 45 drives takes about a minute under Wine
 * (the host's edit control grows line by line); more than a launch's usual
 * wait on a busy machine. */
const DWORD kLongHostListMs = 240000;

/* Made by the CTest fixture window_full_disk: a link to /dev/full, where
 * every write fails for want of space. */
const char kFullDiskFile[] = TEST_WORK_DIR "\\fulldisk\\full.log";
/* Mounted by the CTest fixture window_mounts (tests/common/small_mounts.cmake):
 * a small file system that gives room by pages of 4096 bytes; the file
 * "mounted" is there when the mounts are in place. */
const char kShortWriteDisk[] = TEST_WORK_DIR "\\window_mounts\\short-write";
const char kMountsMade[] = TEST_WORK_DIR "\\window_mounts\\writable\\mounted";
const size_t kPageBytes = 4096;

struct TitleCount {
    const std::string *title;
    int count;
};

BOOL CALLBACK CountTitle(HWND window, LPARAM param)
{
    TitleCount *search = (TitleCount *)param;
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    if (*search->title == text)
        ++search->count;
    return TRUE;
}

/* Top-level windows of every process with exactly this title. */
int CountWindowsTitled(const std::string &title)
{
    TitleCount search = {&title, 0};
    EnumWindows(CountTitle, (LPARAM)&search);
    return search.count;
}

/* Lines of report-like text cut to exactly length characters. */
std::string TextOfLength(size_t length)
{
    std::string text;
    while (text.size() < length)
        text += " Normal Operation\t9\t100\t0\tPassed\r\n";
    text.resize(length);
    return text;
}

class ReportWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        testhost::RemoveWindowSettings();
        ASSERT_TRUE(testhost::PrepareProgramFolder(TALVIDRA_SIM_EXE, &folder_));
        ASSERT_TRUE(UseSampleMachine());
    }

    testing::AssertionResult UseSampleMachine()
    {
        return testhost::CopyInto(folder_.folder, EXAMPLES_DIR "\\machines\\nt-sample.ini",
                                  testhost::kDrivesIni);
    }
    testing::AssertionResult UseOtherDriveSet()
    {
        return testhost::WriteInto(folder_.folder, testhost::kDrivesIni, kOtherDriveSet);
    }

    void SetLanguage(int language)
    {
        language_ = language;
        testhost::SetLanguage(language);
    }

    /* The text of a base id in the current language as the module looks it
     * up: the language's own entry, else the English one. */
    std::string Text(unsigned baseId) const
    {
        std::string text = testhost::ProgramString(folder_.program.c_str(), baseId + 1000 * language_);
        return text.empty() ? testhost::ProgramString(folder_.program.c_str(), baseId) : text;
    }
    std::string Title() const { return Text(IDS_WINDOW_TITLE); }
    std::string Trailer() const { return Text(IDS_LOG_TRAILER); }

    /* The report that the host-list mode writes into the host's control,
     * whose text limit is raised so that it holds a report of any length. */
    std::string HostListReport(DWORD timeoutMs = testhost::Launch().timeoutMs)
    {
        testhost::HostList list;
        list.SetLimit(0);
        testhost::Launch launch = testhost::LaunchOf(
            folder_.program, "W=" + list.HandleText() + " X=0000 Y=0000 X2=0000 Y2=0000 A=0");
        launch.timeoutMs = timeoutMs;
        const testhost::RunResult run = testhost::Run(launch);
        EXPECT_TRUE(testhost::Finished(run));
        EXPECT_EQ(0u, run.exitCode);
        return list.Text();
    }

    testhost::Launch WindowLaunch() const
    {
        return testhost::LaunchOf(folder_.program, kOwnWindowTail);
    }

    /* Waits for the frame titled in the current language and for its list
     * to hold the whole report: the frame shows before the first report run
     * and may answer messages before the run has begun. */
    testing::AssertionResult Open(Program *program, HWND *frame, const std::string &report)
    {
        testing::AssertionResult shown = program->WaitForWindow(Title().c_str(), frame);
        if (!shown)
            return shown;
        /* The list is created after the frame: looked up each time. */
        return program->WaitUntil([&] { return ListText(ListOf(*frame)) == report; },
                                  "the report in the list");
    }

    testing::AssertionResult Closed(Program *program, HWND frame)
    {
        PostMessageA(frame, WM_CLOSE, 0, 0);
        testing::AssertionResult ended = program->WaitForExit();
        if (!ended)
            return ended;
        if (program->exitCode() != 0)
            return testing::AssertionFailure() << "exit code " << program->exitCode();
        return testing::AssertionSuccess();
    }

    /* Save As from the File menu's command, the name typed into the real
     * dialog; returns once the save has run. */
    testing::AssertionResult SaveAs(Program *program, HWND frame, const std::string &name,
                                    std::string *firstFileType = nullptr)
    {
        PostMessageA(frame, WM_COMMAND, IDM_SAVEAS, 0);
        HWND dialog = nullptr;
        testing::AssertionResult shown = program->WaitUntil(
            [&] { return (dialog = FindSaveDialog(program->processId())) != nullptr; },
            "the save dialog");
        if (!shown)
            return shown;
        if (firstFileType)
            *firstFileType = FirstFileType(dialog);
        SubmitFileName(dialog, name);
        testing::AssertionResult closed =
            program->WaitUntil([&] { return !IsWindow(dialog); }, "the save dialog closed");
        if (closed)
            Sync(frame);
        return closed;
    }

    testhost::SavedHostSettings saved_;
    testhost::ProgramFolder folder_;
    int language_ = 0;
};

TEST_F(ReportWindowTest, ShowsTheHostListReportAtTheDefaultPlace)
{
    for (int language : {0, 8}) {
        SCOPED_TRACE(testing::Message() << "language " << language);
        SetLanguage(language);
        const std::string report = HostListReport();
        ASSERT_NE(std::string::npos, report.find(Text(IDS_ATTR_HEADER)));

        Program program(WindowLaunch());
        HWND frame;
        ASSERT_TRUE(Open(&program, &frame, report));
        RECT rect;
        GetWindowRect(frame, &rect);
        EXPECT_EQ(341, rect.left);
        EXPECT_EQ(256, rect.top);
        EXPECT_EQ(682, rect.right - rect.left);
        EXPECT_EQ(512, rect.bottom - rect.top);
        char className[32] = "";
        GetClassNameA(frame, className, sizeof className);
        EXPECT_STREQ("BRMRWAPP", className);
        HWND list = ListOf(frame);
        EXPECT_EQ(0x503018C4u, (DWORD)GetWindowLongA(list, GWL_STYLE));
        EXPECT_EQ(kListLimit, SendAcross(list, EM_GETLIMITTEXT, 0, 0))
            << "as much as Save As writes";
        EXPECT_EQ(0u, ListSelection(list)) << "the loop starts with the caret at the top";
        EXPECT_TRUE(program.boxes().empty());
        ASSERT_TRUE(Closed(&program, frame));
    }
}

TEST_F(ReportWindowTest, SecondStartRefreshesTheRunningCopyAndEnds)
{
    const struct {
        const char *name;
        int show;            /* applied to the first copy's frame before the second start */
        bool maximisedAfter;
    } cases[] = {
        {"normal", SW_SHOWNORMAL, false},
        {"minimised", SW_MINIMIZE, false},
        {"maximised", SW_MAXIMIZE, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(UseSampleMachine());
        const std::string first = HostListReport();
        Program program(WindowLaunch());
        HWND frame;
        ASSERT_TRUE(Open(&program, &frame, first));
        ShowWindow(frame, c.show);
        ASSERT_TRUE(program.WaitUntil(
            [&] {
                return c.show == SW_MINIMIZE ? IsIconic(frame) != FALSE
                                             : (IsZoomed(frame) != FALSE) == c.maximisedAfter;
            },
            "the frame in its state"));

        ASSERT_TRUE(UseOtherDriveSet());
        const std::string second = HostListReport();
        ASSERT_NE(first, second);
        const testhost::RunResult again = testhost::Run(WindowLaunch());
        ASSERT_TRUE(testhost::Finished(again));
        EXPECT_EQ(0u, again.exitCode);
        EXPECT_TRUE(again.boxes.empty());
        EXPECT_EQ(1, CountWindowsTitled(Title()));

        HWND list = ListOf(frame);
        ASSERT_TRUE(program.WaitUntil([&] { return ListText(list) == second; },
                                      "the fresh report in the first copy"));
        EXPECT_TRUE(IsWindowVisible(frame));
        EXPECT_FALSE(IsIconic(frame));
        EXPECT_EQ(c.maximisedAfter, IsZoomed(frame) != FALSE);
        EXPECT_EQ(0u, ListSelection(list));
        ASSERT_TRUE(Closed(&program, frame));
    }
}

TEST_F(ReportWindowTest, RunningCopyInAnotherLanguageIsNotFound)
{
    SetLanguage(8);
    const std::string germanTitle = Title();
    const std::string german = HostListReport();
    Program first(WindowLaunch());
    HWND germanFrame;
    ASSERT_TRUE(Open(&first, &germanFrame, german));

    ASSERT_TRUE(UseOtherDriveSet());
    SetLanguage(0);
    ASSERT_NE(germanTitle, Title());
    const std::string english = HostListReport();
    Program second(WindowLaunch());
    HWND englishFrame;
    ASSERT_TRUE(Open(&second, &englishFrame, english));
    EXPECT_NE(germanFrame, englishFrame);

    /* A refresh request posted by the second start would be handled before
     * this command, posted later. */
    PostMessageA(germanFrame, WM_COMMAND, IDM_ABOUT, 0);
    ASSERT_TRUE(first.WaitForBoxes(1));
    EXPECT_EQ(german, ListText(ListOf(germanFrame)));
    ASSERT_TRUE(Closed(&second, englishFrame));
    ASSERT_TRUE(Closed(&first, germanFrame));
}

/* Machines of 30 attributes per drive whose report outgrows the edit
 * control's default limit, or the list's own. Each is a case of its own:
 * the host list takes about a minute for the larger one, so the cases run
 * side by side (the test's CTest shards). */
struct LongReportCase {
    const char *name;
    int drives;
    bool fits;
};

void PrintTo(const LongReportCase &c, std::ostream *out) { *out << c.name; }

const LongReportCase kLongReportCases[] = {
    {"TwentyDrivesMoreThanTheDefaultLimit", 20, true},
    {"FortyFiveDrivesMoreThanTheListHolds", 45, false},
};

class LongReportTest : public ReportWindowTest,
                       public testing::WithParamInterface<LongReportCase> {};

TEST_P(LongReportTest, IsShownWholeOrEndsWithTheNotice)
{
    const LongReportCase &c = GetParam();
    ASSERT_TRUE(testhost::WriteInto(folder_.folder, testhost::kDrivesIni,
                                    testhost::LargeDriveSet(c.drives, 30)));
    const std::string report = HostListReport(kLongHostListMs);
    ASSERT_GT(report.size(), 30000u);
    ASSERT_EQ(c.fits, report.size() <= (size_t)kListLimit);

    Program program(WindowLaunch());
    HWND frame;
    if (c.fits) {
        ASSERT_TRUE(Open(&program, &frame, report));
        EXPECT_TRUE(program.boxes().empty());
    } else {
        ASSERT_TRUE(program.WaitForWindow(Title().c_str(), &frame));
        ASSERT_TRUE(program.WaitForBoxes(1));
        /* Once the notice is gone the run goes on to its end without
         * answering messages; a message sent now is answered after it. */
        ASSERT_TRUE(program.WaitUntil([&] { return DialogsOf(program.processId()).empty(); },
                                      "the notice closed"));
        Sync(frame);
        const std::string shown = ListText(ListOf(frame));
        EXPECT_EQ(report.substr(0, shown.size()), shown) << "the report's beginning";
        EXPECT_LE(shown.size(), (size_t)kListLimit);
        EXPECT_GT(shown.size(), (size_t)kListLimit - 100) << "as much as fits";
        const MessageBoxSeen &notice = program.boxes()[0];
        EXPECT_EQ(Text(IDS_LIST_FULL), notice.text);
        EXPECT_EQ(BoxIcon::Error, notice.icon);
        EXPECT_TRUE(notice.hasOwner);
    }
    const size_t boxes = program.boxes().size();

    /* A refresh of a small machine empties the list, which takes the
     * whole report again. */
    ASSERT_TRUE(UseOtherDriveSet());
    const std::string small = HostListReport();
    SendAcross(frame, WM_COMMAND, IDM_REFRESH, 0);
    EXPECT_EQ(small, ListText(ListOf(frame)));
    EXPECT_EQ(boxes, program.boxes().size()) << "no further notice";
    ASSERT_TRUE(Closed(&program, frame));
}

INSTANTIATE_TEST_SUITE_P(Machines, LongReportTest, testing::ValuesIn(kLongReportCases),
                         [](const testing::TestParamInfo<LongReportCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(ReportWindowTest, RefreshCommandHasWrittenTheNewReportWhenItReturns)
{
    const std::string first = HostListReport();
    Program program(WindowLaunch());
    HWND frame;
    ASSERT_TRUE(Open(&program, &frame, first));
    HWND list = ListOf(frame);
    SendAcross(list, EM_SETSEL, 5, 40);

    ASSERT_TRUE(UseOtherDriveSet());
    const std::string second = HostListReport();
    SendAcross(frame, WM_COMMAND, IDM_REFRESH, 0);
    EXPECT_EQ(second, ListText(list));
    EXPECT_EQ(0u, ListSelection(list)) << "nothing selected, caret at the top";
    EXPECT_TRUE(program.boxes().empty());
    ASSERT_TRUE(Closed(&program, frame));
}

TEST_F(ReportWindowTest, NoticesAndAboutBoxSpeakTheLanguage)
{
    SetLanguage(8);
    const std::string report = HostListReport();
    Program program(WindowLaunch());
    HWND frame;
    ASSERT_TRUE(Open(&program, &frame, report));
    const std::string about = Text(IDS_ABOUT_CAPTION);
    const struct {
        const char *name;
        WORD command;   /* posted as another program would; 0: the F1 key */
        UINT textId;
        std::string caption;
    } cases[] = {
        {"F1", 0, IDS_NOT_SUPPORTED, ""},
        {"command 103", IDM_RESERVED1, IDS_NOT_SUPPORTED, ""},
        {"command 104", IDM_RESERVED2, IDS_NOT_SUPPORTED, ""},
        {"command 105", IDM_HELP, IDS_NOT_SUPPORTED, ""},
        {"command 106", IDM_ABOUT, IDS_ABOUT_TEXT, about},
    };
    size_t seen = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.command == 0) {
            ASSERT_TRUE(program.WaitUntil([&] { return MakeForeground(frame); },
                                          "the frame in the foreground"));
            PressKeys({VK_F1});
        } else {
            PostMessageA(frame, WM_COMMAND, c.command, 0);
        }
        ASSERT_TRUE(program.WaitForBoxes(++seen));
        const MessageBoxSeen &box = program.boxes()[seen - 1];
        EXPECT_EQ(Text(c.textId), box.text);
        EXPECT_EQ(c.caption, box.caption) << "an empty caption, not the platform's own";
        EXPECT_EQ(BoxIcon::Information, box.icon);
        EXPECT_TRUE(box.hasOwner);
    }
    ASSERT_TRUE(Closed(&program, frame));
    EXPECT_EQ(seen, program.boxes().size());
}

TEST_F(ReportWindowTest, CopyKeysCopyTheSelectionOnly)
{
    const std::string report = HostListReport();
    Program program(WindowLaunch());
    HWND frame;
    ASSERT_TRUE(Open(&program, &frame, report));
    HWND list = ListOf(frame);
    const struct {
        const char *name;
        std::vector<WORD> keys;
        int start, end;
    } cases[] = {
        {"Ctrl+C", {VK_CONTROL, 'C'}, 1, 20},
        {"Ctrl+Insert", {VK_CONTROL, VK_INSERT}, 3, 60},
    };
    size_t boxes = 0;
    /* F1 after the keys: its notice shows once the keys before it are handled. */
    auto type = [&](const std::vector<WORD> &keys) {
        ASSERT_TRUE(program.WaitUntil([&] { return MakeForeground(frame); },
                                      "the frame in the foreground"));
        PressKeys(keys);
        PressKeys({VK_F1});
        ASSERT_TRUE(program.WaitForBoxes(++boxes));
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetClipboardText("sentinel");
        SendAcross(list, EM_SETSEL, 0, 0);
        ASSERT_NO_FATAL_FAILURE(type(c.keys));
        EXPECT_EQ("sentinel", ClipboardText()) << "nothing selected leaves the clipboard";

        SendAcross(list, EM_SETSEL, c.start, c.end);
        ASSERT_NO_FATAL_FAILURE(type(c.keys));
        EXPECT_EQ(report.substr(c.start, c.end - c.start), ClipboardText());
    }
    ASSERT_TRUE(Closed(&program, frame));
}

TEST_F(ReportWindowTest, SmallFontIsWrittenWhenTheWindowCloses)
{
    enum class CloseBy { CloseMessage, ExitCommand, SystemMenu };
    const struct {
        const char *name;
        const char *before;   /* nullptr: no key */
        std::vector<WORD> commands;
        CloseBy close;
        const char *written;
    } cases[] = {
        {"no key", nullptr, {}, CloseBy::CloseMessage, "1"},
        {"not a number", "abc", {}, CloseBy::ExitCommand, "0"},
        {"2 stays 2", "2", {}, CloseBy::SystemMenu, "2"},
        {"110 after 2", "2", {IDM_LARGEFONT}, CloseBy::CloseMessage, "0"},
        {"107 after 0", "0", {IDM_SMALLFONT}, CloseBy::ExitCommand, "1"},
        {"107 then 110", nullptr, {IDM_SMALLFONT, IDM_LARGEFONT}, CloseBy::SystemMenu, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testhost::WriteHostSetting("SmallFont", c.before);
        const std::string report = HostListReport();
        Program program(WindowLaunch());
        HWND frame;
        ASSERT_TRUE(Open(&program, &frame, report));
        for (WORD command : c.commands)
            SendAcross(frame, WM_COMMAND, command, 0);
        std::string value;
        EXPECT_EQ(c.before != nullptr, testhost::ReadHostSetting("SmallFont", &value))
            << "written at teardown only";

        switch (c.close) {
        case CloseBy::CloseMessage: PostMessageA(frame, WM_CLOSE, 0, 0); break;
        case CloseBy::ExitCommand: PostMessageA(frame, WM_COMMAND, IDM_EXIT, 0); break;
        case CloseBy::SystemMenu: PostMessageA(frame, WM_SYSCOMMAND, SC_CLOSE, 0); break;
        }
        ASSERT_TRUE(program.WaitForExit());
        EXPECT_EQ(0u, program.exitCode());
        ASSERT_TRUE(testhost::ReadHostSetting("SmallFont", &value));
        EXPECT_EQ(c.written, value);
        EXPECT_TRUE(program.boxes().empty());
    }
}

TEST_F(ReportWindowTest, SaveAsWritesTheListAndTheTrailerOfTheLanguage)
{
    const struct {
        int language;
        const char *typed;
        const char *file;
        const char *firstFileType;
    } cases[] = {
        {0, "report.txt", "report.txt", "Log Files"},
        {8, "bericht", "bericht.log", nullptr},   /* German: its own description */
        {4, "verslag", "verslag.log", "Logbestanden"},   /* no pattern of its own */
        {2, "baogao", "baogao.log", "Log Files"}, /* Chinese: the English filter */
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        SetLanguage(c.language);
        const std::string report = HostListReport();
        Program program(WindowLaunch());
        HWND frame;
        ASSERT_TRUE(Open(&program, &frame, report));
        std::string fileType;
        ASSERT_TRUE(SaveAs(&program, frame, testhost::PathIn(folder_.folder, c.typed), &fileType));
        const std::string described = Text(IDS_LOG_FILTER).c_str();
        EXPECT_EQ(c.firstFileType ? std::string(c.firstFileType) : described, fileType);

        const std::string saved = testhost::ReadWholeFile(testhost::PathIn(folder_.folder, c.file));
        EXPECT_EQ(report + Trailer(), saved);
        EXPECT_EQ(std::string::npos, saved.find('\0'));
        EXPECT_TRUE(program.boxes().empty());
        ASSERT_TRUE(Closed(&program, frame));
    }
}

TEST_F(ReportWindowTest, SaveAsRefusesAnEmptyOrOverlongList)
{
    const std::string report = HostListReport();
    Program program(WindowLaunch());
    HWND frame;
    ASSERT_TRUE(Open(&program, &frame, report));
    HWND list = ListOf(frame);
    const struct {
        const char *file;
        size_t length;
        bool refused;
    } cases[] = {
        {"empty.log", 0, true},
        {"longest.log", 65535, false},
        {"overlong.log", 65536, true},
    };
    size_t boxes = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const std::string text = TextOfLength(c.length);
        SetListText(list, text);
        ASSERT_EQ(c.length, ListText(list).size());
        const std::string path = testhost::PathIn(folder_.folder, c.file);
        ASSERT_TRUE(SaveAs(&program, frame, path));
        if (!c.refused) {
            EXPECT_EQ(text + Trailer(), testhost::ReadWholeFile(path));
            continue;
        }
        ASSERT_TRUE(program.WaitForBoxes(boxes + 2));
        const MessageBoxSeen &code = program.boxes()[boxes];
        const MessageBoxSeen &advice = program.boxes()[boxes + 1];
        boxes += 2;
        EXPECT_EQ("4", code.text);
        EXPECT_EQ("Error", code.caption) << "a null caption shows the platform's own";
        EXPECT_EQ(BoxIcon::None, code.icon);
        EXPECT_EQ(Text(IDS_SAVE_FAILED), advice.text);
        EXPECT_EQ(BoxIcon::Information, advice.icon);
        EXPECT_TRUE(testhost::FileExists(path));
        EXPECT_EQ("", testhost::ReadWholeFile(path));
    }
    ASSERT_TRUE(Closed(&program, frame));
    EXPECT_EQ(boxes, program.boxes().size());
}

TEST_F(ReportWindowTest, RefreshBehindTheSaveDialogKeepsTheTrailer)
{
    SetLanguage(8);
    ASSERT_TRUE(UseOtherDriveSet());
    const std::string report = HostListReport();
    Program program(WindowLaunch());
    HWND frame;
    ASSERT_TRUE(Open(&program, &frame, report));
    PostMessageA(frame, WM_COMMAND, IDM_SAVEAS, 0);
    HWND dialog = nullptr;
    ASSERT_TRUE(program.WaitUntil(
        [&] { return (dialog = FindSaveDialog(program.processId())) != nullptr; },
        "the save dialog"));

    /* A second start asks for a refresh, which runs inside the dialog's loop;
     * the sample machine's report takes far more texts than the lookup ring
     * holds. */
    ASSERT_TRUE(UseSampleMachine());
    const std::string second = HostListReport();
    const testhost::RunResult again = testhost::Run(WindowLaunch());
    ASSERT_TRUE(testhost::Finished(again));
    HWND list = ListOf(frame);
    ASSERT_TRUE(program.WaitUntil([&] { return ListText(list) == second; },
                                  "the fresh report behind the dialog"));

    const std::string path = testhost::PathIn(folder_.folder, "behind.log");
    SubmitFileName(dialog, path);
    ASSERT_TRUE(program.WaitUntil([&] { return !IsWindow(dialog); }, "the save dialog closed"));
    Sync(frame);
    EXPECT_EQ(second + Trailer(), testhost::ReadWholeFile(path));
    ASSERT_TRUE(Closed(&program, frame));
}

TEST_F(ReportWindowTest, SaveOntoAFullDiskShowsTheWriteErrorCode)
{
    const std::string shortFile = std::string(kShortWriteDisk) + "\\short.log";
    const std::string filler = std::string(kShortWriteDisk) + "\\filler";
    const struct {
        const char *what;
        std::string file;
        bool trailerShort; /* else every write fails */
    } cases[] = {
        {"every write fails", kFullDiskFile, false},
        /* One page of room: the list's text takes all of it but one byte,
         * the trailer gets that byte only. */
        {"the trailer falls short", shortFile, true},
    };
    const std::string report = HostListReport();
    Program program(WindowLaunch());
    HWND frame;
    ASSERT_TRUE(Open(&program, &frame, report));
    size_t boxes = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.trailerShort) {
            if (!testhost::FileExists(kMountsMade))
                GTEST_SKIP() << "no small file system: mounting was refused";
            SetListText(ListOf(frame), TextOfLength(kPageBytes - 1));
            DeleteFileA(c.file.c_str());
            ASSERT_TRUE(testhost::FillDisk(filler, kPageBytes));
        }
        ASSERT_TRUE(SaveAs(&program, frame, c.file));
        ASSERT_TRUE(program.WaitForBoxes(boxes + 2))
            << "the fixtures window_full_disk and window_mounts make " << c.file;
        const MessageBoxSeen &code = program.boxes()[boxes];
        const MessageBoxSeen &advice = program.boxes()[boxes + 1];
        boxes += 2;
        EXPECT_EQ("6", code.text);
        EXPECT_EQ(BoxIcon::None, code.icon);
        EXPECT_EQ(Text(IDS_SAVE_FAILED), advice.text);
        EXPECT_EQ(BoxIcon::Information, advice.icon);
        if (c.trailerShort) {
            EXPECT_EQ(kPageBytes, testhost::ReadWholeFile(c.file).size())
                << "the file stays as far as it was written";
            DeleteFileA(c.file.c_str());
            DeleteFileA(filler.c_str());
        }
    }
    ASSERT_TRUE(Closed(&program, frame));
    EXPECT_EQ(boxes, program.boxes().size());
}

} // namespace
