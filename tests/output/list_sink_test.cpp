/* list_sink_test.cpp - the text list against a real read-only multi-line
 * edit control of this test program. The control is subclassed so that the
 * test sees every message the sink sends: each appended piece, the tab
 * stops, the repaint switches. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/html_writer.h"
#include "output/list_sink.h"
#include "output/module_context.h"
#include "output/report_routing.h"
#include "output/run_flags.h"
#include "output_files.h"

namespace {

struct ListMessages {
    std::vector<std::string> pieces;   /* EM_REPLACESEL texts */
    std::vector<LPARAM> selections;    /* EM_SETSEL positions, each pair equal */
    std::vector<std::vector<int>> tabStops;
    std::vector<WPARAM> redraws;
    int setTexts = 0;
};

ListMessages recorded;
WNDPROC editProc;

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case EM_REPLACESEL:
        recorded.pieces.push_back((const char *)lParam);
        break;
    case EM_SETSEL:
        recorded.selections.push_back(wParam == (WPARAM)lParam ? lParam : -1);
        break;
    case EM_SETTABSTOPS: {
        const int *stops = (const int *)lParam;
        recorded.tabStops.emplace_back(stops, stops + wParam);
        break;
    }
    case WM_SETREDRAW:
        recorded.redraws.push_back(wParam);
        break;
    case WM_SETTEXT:
        ++recorded.setTexts;
        break;
    }
    return CallWindowProcA(editProc, hwnd, message, wParam, lParam);
}

const char kParentClass[] = "ListSinkTestParent";

/* The top-level window is made once: destroying a shown top-level window
 * under Wine waits for a window manager. Each test gets a fresh list. */
class ListSinkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(NULL);
        wc.lpszClassName = kParentClass;
        RegisterClassA(&wc);
        parent = CreateWindowExA(0, kParentClass, "list sink test", WS_OVERLAPPEDWINDOW, 0, 0, 600,
                                 400, NULL, NULL, GetModuleHandleA(NULL), NULL);
        ShowWindow(parent, SW_SHOWNOACTIVATE);
    }

    static void TearDownTestSuite() { DestroyWindow(parent); }

    static HWND CreateList()
    {
        return CreateWindowExA(0, "EDIT", "",
                               WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY |
                                   ES_AUTOVSCROLL,
                               0, 0, 580, 360, parent, NULL, GetModuleHandleA(NULL), NULL);
    }

    void SetUp() override
    {
        ASSERT_TRUE(parent != NULL);
        list = CreateList();
        ASSERT_TRUE(list != NULL);
        editProc = (WNDPROC)SetWindowLongPtrA(list, GWLP_WNDPROC, (LONG_PTR)RecordingProc);
        recorded = ListMessages();
        g_Context = ModuleContext();
        g_Context.hwndList = list;
        bListFull = 0;
        dwLaunchFlags = 0;
    }

    void TearDown() override
    {
        DestroyWindow(list);
        g_Context = ModuleContext();
        bListFull = 0;
        dwLaunchFlags = 0;
    }

    std::string ListText() const
    {
        std::string text(65536, '\0');
        text.resize(GetWindowTextA(list, &text[0], (int)text.size()));
        return text;
    }

    /* What ReportTabStops should send for entries, with the list's font. */
    std::vector<int> ConvertedStops(const std::vector<int> &entries) const
    {
        HDC dc = GetDC(list);
        HFONT font = (HFONT)SendMessageA(list, WM_GETFONT, 0, 0);
        HGDIOBJ old = SelectObject(dc, font ? (HGDIOBJ)font : GetStockObject(SYSTEM_FONT));
        TEXTMETRICA tm;
        GetTextMetricsA(dc, &tm);
        SelectObject(dc, old);
        ReleaseDC(list, dc);
        const int baseX = LOWORD(GetDialogBaseUnits());
        std::vector<int> stops;
        for (int v : entries)
            stops.push_back(v * tm.tmAveCharWidth * 8 / baseX);
        return stops;
    }

    static HWND parent;
    HWND list = NULL;
};

HWND ListSinkTest::parent;

TEST_F(ListSinkTest, TextIsAppendedAtTheEnd)
{
    SetWindowTextA(list, "host text\r\n");
    recorded = ListMessages();
    EXPECT_EQ(0, ReportText(&g_Context, "first\t1\r\n"));
    EXPECT_EQ(0, ReportText(&g_Context, "second"));
    EXPECT_EQ("host text\r\nfirst\t1\r\nsecond", ListText());
    EXPECT_EQ((std::vector<std::string>{"first\t1\r\n", "second"}), recorded.pieces);
    EXPECT_EQ((std::vector<LPARAM>{11, 20}), recorded.selections);
    EXPECT_EQ(list, GetFocus());
}

TEST_F(ListSinkTest, EmptyTextChangesNothing)
{
    SetWindowTextA(list, "before");
    EXPECT_EQ(0, ReportText(&g_Context, ""));
    EXPECT_EQ("before", ListText());
}

TEST_F(ListSinkTest, HeadingsStandInCapitalsOnTheirOwnLines)
{
    struct Case {
        const char *text;
        const char *shown;
    };
    const Case cases[] = {
        {"Status", "\r\nSTATUS\r\n\r\n"},
        {" SMART Information", "\r\n SMART INFORMATION\r\n\r\n"},
        {" SMART Detection Capabilities\r\n", "\r\n SMART DETECTION CAPABILITIES\r\n\r\n\r\n"},
        {"", "\r\n\r\n\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        SetWindowTextA(list, "");
        recorded = ListMessages();
        EXPECT_EQ(0, ReportHeading(&g_Context, c.text));
        EXPECT_EQ(c.shown, ListText());
        ASSERT_EQ(3u, recorded.pieces.size());
        EXPECT_EQ("\r\n", recorded.pieces[0]);
        EXPECT_EQ("\r\n\r\n", recorded.pieces[2]);
    }
}

TEST_F(ListSinkTest, HtmlBlocksWithoutFileOutputBecomeListHeadings)
{
    EXPECT_EQ(0, ReportHtmlBlock(&g_Context, "Drive 0", 2));
    EXPECT_EQ(1, ReportHtmlBlock(&g_Context, "", HTML_BLOCK_HEADER));
    EXPECT_EQ("\r\nDRIVE 0\r\n\r\n", ListText());
}

TEST_F(ListSinkTest, LongHeadingIsAppendedInPieces)
{
    const std::string text = std::string(200, 'a') + std::string(100, 'b');
    EXPECT_EQ(0, ReportHeading(&g_Context, text.c_str()));
    const std::string capitals = std::string(200, 'A') + std::string(100, 'B');
    EXPECT_EQ("\r\n" + capitals + "\r\n\r\n", ListText());
    EXPECT_EQ((std::vector<std::string>{"\r\n", capitals.substr(0, 255), capitals.substr(255),
                                        "\r\n\r\n"}),
              recorded.pieces);
}

TEST_F(ListSinkTest, TabStopsAreEchoedPieceByPiece)
{
    dwLaunchFlags = LF_ECHO_TABSTOPS;
    const int entries[] = {10, 20, 30, 0};
    EXPECT_EQ(0, ReportTabStops(&g_Context, entries));
    EXPECT_EQ((std::vector<std::string>{"{TABSTOPS=", "10", ", ", "20", ", ", "30", "}\r\n"}),
              recorded.pieces);
    EXPECT_EQ("{TABSTOPS=10, 20, 30}\r\n", ListText());
    ASSERT_EQ(1u, recorded.tabStops.size());
    EXPECT_EQ(ConvertedStops({10, 20, 30}), recorded.tabStops[0]);
}

TEST_F(ListSinkTest, TabStopsWithoutEchoBitLeaveTheTextAlone)
{
    dwLaunchFlags = LF_HTML_REPORT | LF_INI_REPORT;
    const int entries[] = {10, 20, 30, 40, 55, 65, 75, 85, 0};
    EXPECT_EQ(0, ReportTabStops(&g_Context, entries));
    EXPECT_TRUE(recorded.pieces.empty());
    EXPECT_EQ("", ListText());
    ASSERT_EQ(1u, recorded.tabStops.size());
    EXPECT_EQ(ConvertedStops({10, 20, 30, 40, 55, 65, 75, 85}), recorded.tabStops[0]);
}

TEST_F(ListSinkTest, TabStopsFollowTheListsFont)
{
    HFONT wide = CreateFontA(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                             FIXED_PITCH, "Courier New");
    SendMessageA(list, WM_SETFONT, (WPARAM)wide, FALSE);
    const int entries[] = {10, 85, 0};
    const std::vector<int> expected = ConvertedStops({10, 85});
    SendMessageA(list, WM_SETFONT, 0, FALSE);
    const std::vector<int> systemFont = ConvertedStops({10, 85});
    SendMessageA(list, WM_SETFONT, (WPARAM)wide, FALSE);
    ASSERT_NE(systemFont, expected) << "the test font must differ from the system font";

    EXPECT_EQ(0, ReportTabStops(&g_Context, entries));
    SendMessageA(list, WM_SETFONT, 0, FALSE);
    EXPECT_EQ(0, ReportTabStops(&g_Context, entries));
    DeleteObject(wide);
    ASSERT_EQ(2u, recorded.tabStops.size());
    EXPECT_EQ(expected, recorded.tabStops[0]);
    EXPECT_EQ(systemFont, recorded.tabStops[1]);
}

TEST_F(ListSinkTest, OnlyTheFirstTwentyTabStopsAreUsed)
{
    dwLaunchFlags = LF_ECHO_TABSTOPS;
    std::vector<int> entries;
    std::string echo = "{TABSTOPS=";
    for (int i = 1; i <= 25; ++i) {
        entries.push_back(i * 4);
        if (i <= 20)
            echo += (i > 1 ? ", " : "") + std::to_string(i * 4);
    }
    entries.push_back(0);
    EXPECT_EQ(0, ReportTabStops(&g_Context, entries.data()));
    ASSERT_EQ(1u, recorded.tabStops.size());
    EXPECT_EQ(20u, recorded.tabStops[0].size());
    EXPECT_EQ(echo + "}\r\n", ListText());
}

TEST_F(ListSinkTest, FirstEntryZeroGivesDefaultStops)
{
    dwLaunchFlags = LF_ECHO_TABSTOPS;
    const int entries[] = {0, 10, 20, 0};
    EXPECT_EQ(0, ReportTabStops(&g_Context, entries));
    ASSERT_EQ(1u, recorded.tabStops.size());
    EXPECT_TRUE(recorded.tabStops[0].empty());
    EXPECT_EQ((std::vector<std::string>{"{TABSTOPS=", "}\r\n"}), recorded.pieces);
}

TEST_F(ListSinkTest, TabStopsWithoutDeviceContext)
{
    HWND gone = CreateList();
    DestroyWindow(gone);
    g_Context.hwndList = gone;
    const int entries[] = {10, 0};
    EXPECT_EQ(-1, ReportTabStops(&g_Context, entries));
}

TEST_F(ListSinkTest, FreezeStopsAndRestartsRepainting)
{
    EXPECT_EQ(0, ReportFreeze(&g_Context, 1));
    EXPECT_EQ(0, ReportText(&g_Context, "while frozen"));
    UpdateWindow(list);
    ValidateRect(list, NULL);
    EXPECT_EQ(0, ReportFreeze(&g_Context, 0));
    EXPECT_EQ((std::vector<WPARAM>{FALSE, TRUE}), recorded.redraws);
    EXPECT_TRUE(GetUpdateRect(list, NULL, FALSE)) << "released list is repainted whole";
    EXPECT_EQ("while frozen", ListText());
}

TEST_F(ListSinkTest, FullListRefusesEveryAppendUntilCleared)
{
    SetWindowTextA(list, "kept\r\n");
    bListFull = 1;
    dwLaunchFlags = LF_ECHO_TABSTOPS;
    const int entries[] = {10, 0};
    EXPECT_EQ(1, ReportText(&g_Context, "dropped"));
    EXPECT_EQ(1, ListAppendText(&g_Context, "dropped"));
    EXPECT_EQ(0, ReportHeading(&g_Context, "dropped"));
    EXPECT_EQ(0, ReportTabStops(&g_Context, entries));
    EXPECT_EQ("kept\r\n", ListText());
    EXPECT_TRUE(recorded.pieces.empty());

    EXPECT_EQ(0, ReportClear(&g_Context));
    EXPECT_EQ(0, bListFull);
    EXPECT_EQ("", ListText());
    EXPECT_EQ(0, ReportText(&g_Context, "after"));
    EXPECT_EQ("after", ListText());
}

TEST_F(ListSinkTest, FileModeLeavesTheListAlone)
{
    const std::string folder = WorkFolder("output_list") + "\\no such folder";
    lstrcpynA(g_Context.szOutputFile, (folder + "\\report.htm").c_str(), MAX_PATH);
    g_Context.bFileOutput = 1;
    SetWindowTextA(list, "host text");
    recorded = ListMessages();
    bListFull = 1;
    dwLaunchFlags = LF_ECHO_TABSTOPS;
    const int entries[] = {10, 0};
    EXPECT_EQ(1, ReportClear(&g_Context));
    EXPECT_EQ(1, bListFull);
    EXPECT_EQ(0, ReportFreeze(&g_Context, 1));
    EXPECT_EQ(0, ReportFreeze(&g_Context, 0));
    EXPECT_EQ(0, ReportTabStops(&g_Context, entries));
    EXPECT_EQ(1, ReportText(&g_Context, "to the file"));
    EXPECT_EQ(0, ReportHeading(&g_Context, "to the file"));
    EXPECT_TRUE(recorded.pieces.empty());
    EXPECT_TRUE(recorded.tabStops.empty());
    EXPECT_TRUE(recorded.redraws.empty());
    EXPECT_EQ(0, recorded.setTexts);
    EXPECT_EQ("host text", ListText());
    EXPECT_FALSE(FileExists(folder));
}

} // namespace
