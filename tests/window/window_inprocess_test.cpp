// The report window inside the test's own process, where the record, the
// window class and bListFull can be seen directly: the language's menu, the
// creation failure boxes, the out-of-space notice, requests that must do
// nothing, and the teardown. The module's resources are linked into this
// test program, so the window finds its menus and texts here.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "box_watch.h"
#include "output/list_sink.h"
#include "output/report_routing.h"
#include "resource.h"
#include "strings/local_strings.h"
#include "test_host.h"
#include "window/main_window.h"
#include "window/refresh_message.h"
#include "window/window_proc.h"

namespace {

const char kTitle[] = "TALVIDRA in-process window test";
const char kClassName[] = "BRMRWAPP";
const char kFreshReport[] = "fresh report\r\n";

int refreshCalls;

void CALLBACK CountingRefresh(DWORD dwRequest, DWORD, DWORD)
{
    ++refreshCalls;
    ReportText(&g_Context, kFreshReport);
}

/* Answers every message box of this process that shows while it lives, as
 * the test host does for a started program, and keeps what each showed. The
 * boxes run their modal loops on the test's thread, so this watcher runs on
 * a thread of its own. */
class BoxCloser {
public:
    explicit BoxCloser(testhost::BoxAnswer answer = nullptr)
        : answer_(answer), thread_([this] { Run(); })
    {
    }
    ~BoxCloser()
    {
        stop_ = true;
        thread_.join();
    }
    std::vector<testhost::MessageBoxSeen> Boxes()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return seen_;
    }

private:
    void Run()
    {
        while (!stop_) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                testhost::ServeMessageBoxes(GetCurrentProcessId(), answer_, &seen_, &answered_);
            }
            Sleep(10);
        }
    }

    testhost::BoxAnswer answer_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<testhost::MessageBoxSeen> seen_;
    std::vector<HWND> answered_;
    std::thread thread_; /* last: starts once the members above exist */
};

std::string ListText()
{
    const int length = GetWindowTextLengthA(g_Context.hwndList);
    std::string text(length + 1, '\0');
    text.resize(GetWindowTextA(g_Context.hwndList, &text[0], length + 1));
    return text;
}

class WindowInProcess : public testing::Test {
protected:
    void SetUp() override
    {
        testhost::RemoveWindowSettings();
        SelectLanguage(GetModuleHandleA(NULL));
        ZeroMemory(&g_Context, sizeof g_Context);
        bListFull = FALSE;
        refreshCalls = 0;
    }

    void TearDown() override
    {
        DestroyMainWindow(&g_Context);
        /* The frame's WM_DESTROY posted WM_QUIT to this thread; a message box
         * of a later test would end at once on it. */
        MSG msg;
        while (PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }

    short Create(WNDPROC proc = WndProc)
    {
        return CreateMainWindow(GetModuleHandleA(NULL), kTitle, 0, 0, 0, 0, NULL, SW_SHOWNORMAL,
                                &g_Context, proc, CountingRefresh);
    }

    testhost::SavedHostSettings saved_;
};

TEST_F(WindowInProcess, MenuBarIsTheLanguagesMenu)
{
    const struct {
        int language;
        const char *first;
        const char *last;
    } cases[] = {
        {0, "&File", "&Help"},      {4, "&Bestand", "&Help"},   {7, "&Fichier", "&Aide"},
        {8, "&Datei", "&Hilfe"},    {14, "&File", "&?"},        {18, "&Arquivo", "A&juda"},
        {20, "&Archivo", "Ay&uda"}, {15, "&File", "&Help"}, /* Japanese: no menu of its own */
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language);
        testhost::SetLanguage(c.language);
        SelectLanguage(GetModuleHandleA(NULL));
        ASSERT_EQ(1, Create());
        HMENU menu = GetMenu(g_Context.hwndMain);
        char caption[64] = "";
        GetMenuStringA(menu, 0, caption, sizeof caption, MF_BYPOSITION);
        EXPECT_STREQ(c.first, caption);
        ASSERT_EQ(4, GetMenuItemCount(menu));
        GetMenuStringA(menu, 3, caption, sizeof caption, MF_BYPOSITION);
        EXPECT_STREQ(c.last, caption);
        TearDown();
    }
}

LRESULT CALLBACK RefusingFrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        return FALSE;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK RefuseEditCreation(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        char className[16] = "";
        GetClassNameA((HWND)wParam, className, sizeof className);
        if (lstrcmpiA(className, "edit") == 0)
            return 1;
    }
    return CallNextHookEx(NULL, code, wParam, lParam);
}

TEST_F(WindowInProcess, CreationFailureShowsItsBoxAndLeavesNoWindow)
{
    enum class Refusal { ClassNameTaken, FrameRefused, ListRefused };
    const struct {
        const char *name;
        Refusal refusal;
        UINT textId;
        bool smallFontWritten;
    } cases[] = {
        {"class name taken", Refusal::ClassNameTaken, IDS_ERR_CLASS, false},
        {"frame refused", Refusal::FrameRefused, IDS_ERR_FRAME, false},
        {"list refused", Refusal::ListRefused, IDS_ERR_LIST, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        WNDCLASSA taken = {};
        taken.lpfnWndProc = DefWindowProcA;
        taken.hInstance = GetModuleHandleA(NULL);
        taken.lpszClassName = kClassName;
        if (c.refusal == Refusal::ClassNameTaken) {
            ASSERT_NE(0, RegisterClassA(&taken));
        }
        HHOOK hook = c.refusal == Refusal::ListRefused
                         ? SetWindowsHookExA(WH_CBT, RefuseEditCreation, NULL, GetCurrentThreadId())
                         : NULL;
        short result;
        std::vector<testhost::MessageBoxSeen> boxes;
        {
            BoxCloser closer;
            result = Create(c.refusal == Refusal::FrameRefused ? RefusingFrameProc : WndProc);
            boxes = closer.Boxes();
        }
        if (hook)
            UnhookWindowsHookEx(hook);

        EXPECT_EQ(MW_NOT_CREATED, result);
        ASSERT_EQ(1u, boxes.size());
        EXPECT_EQ(LoadLocalString(c.textId), boxes[0].text);
        EXPECT_EQ("Error", boxes[0].caption) << "a null caption shows the platform's own";
        EXPECT_FALSE(boxes[0].hasOwner);
        EXPECT_EQ(testhost::BoxIcon::Information, boxes[0].icon);
        EXPECT_EQ(0, g_Context.wStateFlags);
        EXPECT_EQ(nullptr, FindWindowA(NULL, kTitle));
        WNDCLASSA info;
        const BOOL registered = GetClassInfoA(GetModuleHandleA(NULL), kClassName, &info);
        if (c.refusal == Refusal::ClassNameTaken) {
            EXPECT_TRUE(registered && info.lpfnWndProc == DefWindowProcA)
                << "the other registration stays as it was";
            UnregisterClassA(kClassName, GetModuleHandleA(NULL));
        } else {
            EXPECT_FALSE(registered);
        }
        std::string written;
        EXPECT_EQ(c.smallFontWritten, testhost::ReadHostSetting("SmallFont", &written));
        if (c.smallFontWritten) {
            EXPECT_EQ("1", written);
        }
        TearDown();
    }
}

TEST_F(WindowInProcess, OutOfSpaceNoticeRefusesAppendsUntilTheNextRefresh)
{
    /* EN_ERRSPACE: memory ran out; EN_MAXTEXT: the list's text limit is reached. */
    for (WORD code : {(WORD)EN_ERRSPACE, (WORD)EN_MAXTEXT}) {
        SCOPED_TRACE(testing::Message() << "notification " << code);
        SetUp();
        ASSERT_EQ(1, Create());
        ReportText(&g_Context, "first report\r\n");
        std::vector<testhost::MessageBoxSeen> boxes;
        int refreshesWhileOpen = -1;
        {
            /* While the notice is open a second start asks for a refresh. */
            BoxCloser closer([&](const testhost::MessageBoxSeen &) {
                PostMessageA(g_Context.hwndMain, UM_REFRESH, UM_REFRESH_WPARAM,
                             UM_REFRESH_LPARAM);
                return 0;
            });
            SendMessageA(g_Context.hwndMain, WM_COMMAND, MAKEWPARAM(IDC_TEXTLIST, code),
                         (LPARAM)g_Context.hwndList);
            refreshesWhileOpen = refreshCalls;
            boxes = closer.Boxes();
        }
        ASSERT_EQ(1u, boxes.size());
        EXPECT_EQ(LoadLocalString(IDS_LIST_FULL), boxes[0].text);
        EXPECT_EQ("Error", boxes[0].caption);
        EXPECT_TRUE(boxes[0].hasOwner);
        EXPECT_EQ(testhost::BoxIcon::Error, boxes[0].icon);
        EXPECT_EQ(0, refreshesWhileOpen) << "no report run starts inside the notice";

        EXPECT_TRUE(bListFull);
        EXPECT_EQ(1, ReportText(&g_Context, "dropped\r\n"));
        ReportHeading(&g_Context, "dropped heading");
        EXPECT_EQ("first report\r\n", ListText());

        /* The request held during the notice comes back once it is closed. */
        MSG msg;
        while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        EXPECT_EQ(1, refreshCalls);
        EXPECT_FALSE(bListFull);
        EXPECT_EQ(kFreshReport, ListText());
        EXPECT_EQ(0, ReportText(&g_Context, "appended\r\n"));
        TearDown();
    }
}

TEST_F(WindowInProcess, FrozenListIsNotDrawnUntilReleased)
{
    ASSERT_EQ(1, Create());
    HWND list = g_Context.hwndList;
    const LONG style = GetWindowLongA(list, GWL_STYLE);
    ASSERT_TRUE(IsWindowVisible(list));

    ReportFreeze(&g_Context, 1);
    EXPECT_FALSE(IsWindowVisible(list)) << "the frozen list draws nothing";
    EXPECT_TRUE(IsWindowVisible(g_Context.hwndMain)) << "the frame stays on the screen";
    EXPECT_EQ(0, ReportText(&g_Context, "written while frozen\r\n"));

    ReportFreeze(&g_Context, 0);
    EXPECT_TRUE(IsWindowVisible(list));
    EXPECT_EQ(style, GetWindowLongA(list, GWL_STYLE));
    EXPECT_EQ("written while frozen\r\n", ListText());
}

TEST_F(WindowInProcess, RequestsOutsideTheTableDoNothing)
{
    ASSERT_EQ(1, Create());
    ReportText(&g_Context, "report\r\n");
    const WPARAM w = UM_REFRESH_WPARAM;
    const LPARAM l = UM_REFRESH_LPARAM;
    const LPARAM list = (LPARAM)g_Context.hwndList;
    const struct {
        const char *name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    } cases[] = {
        {"WM_USER 0, 0", WM_USER, 0, 0},
        {"WM_USER marker, 0", WM_USER, w, 0},
        {"WM_USER 0, marker", WM_USER, 0, l},
        {"WM_USER markers swapped", WM_USER, (WPARAM)l, (LPARAM)w},
        {"WM_USER wParam off by one", WM_USER, w + 1, l},
        {"WM_USER lParam off by one", WM_USER, w, l + 1},
        {"command 0", WM_COMMAND, 0, 0},
        {"command 100", WM_COMMAND, 100, 0},
        {"command 112", WM_COMMAND, 112, 0},
        {"command 0xFFFF", WM_COMMAND, 0xFFFF, 0},
        {"list EN_CHANGE", WM_COMMAND, MAKEWPARAM(IDC_TEXTLIST, EN_CHANGE), list},
        {"list EN_UPDATE", WM_COMMAND, MAKEWPARAM(IDC_TEXTLIST, EN_UPDATE), list},
        {"list code 0", WM_COMMAND, IDC_TEXTLIST, 0},
    };
    BoxCloser closer;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(0, SendMessageA(g_Context.hwndMain, c.message, c.wParam, c.lParam));
        EXPECT_EQ(0, refreshCalls);
        EXPECT_EQ("report\r\n", ListText());
        EXPECT_TRUE(IsWindow(g_Context.hwndMain));
        EXPECT_FALSE(bListFull);
    }
    EXPECT_EQ(0u, closer.Boxes().size());

    SendMessageA(g_Context.hwndMain, UM_REFRESH, w, l);
    EXPECT_EQ(1, refreshCalls) << "the marked request itself does refresh";
}

TEST_F(WindowInProcess, TeardownReleasesTheWindowAndKeepsTheRest)
{
    lstrcpynA(g_Context.szOutputFile, "kept.htm", sizeof g_Context.szOutputFile);
    ASSERT_EQ(1, Create());
    const HWND frame = g_Context.hwndMain;
    const HBRUSH brush = g_Context.hbrBack;
    ASSERT_EQ(OBJ_BRUSH, (DWORD)GetObjectType(brush));

    EXPECT_EQ(0, DestroyMainWindow(&g_Context));
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_EQ(0u, (DWORD)GetObjectType(brush)) << "the brush is released";
    EXPECT_EQ(nullptr, g_Context.hwndMain);
    EXPECT_EQ(nullptr, g_Context.hwndList);
    EXPECT_EQ(nullptr, g_Context.hInstance);
    EXPECT_EQ(nullptr, g_Context.pfnRefresh);
    EXPECT_EQ(nullptr, g_Context.hbrBack);
    EXPECT_EQ(nullptr, g_Context.hFont);
    EXPECT_EQ(0, g_Context.wStateFlags);
    EXPECT_EQ((WNDPROC)WndProc, g_Context.pfnWndProc);
    EXPECT_STREQ(kClassName, g_Context.szClassName);
    EXPECT_EQ(RGB(192, 192, 192), g_Context.rgbBack);
    EXPECT_STREQ("kept.htm", g_Context.szOutputFile);
    WNDCLASSA info;
    EXPECT_FALSE(GetClassInfoA(GetModuleHandleA(NULL), kClassName, &info));
    std::string written;
    ASSERT_TRUE(testhost::ReadHostSetting("SmallFont", &written));
    EXPECT_EQ("1", written);

    const ModuleContext after = g_Context;
    EXPECT_EQ(0, DestroyMainWindow(&g_Context));
    EXPECT_EQ(0, memcmp(&after, &g_Context, sizeof after)) << "a second teardown changes nothing";
}

} // namespace
