/* list_sink.cpp - the text list: report text appended to the end of a
 * multi-line edit control, our own window's or the host suite's, plus its
 * clearing, tab stops and repaint freezing. With bFileOutput set the
 * purely visual operations do nothing. */
#include "list_sink.h"

#include "run_flags.h"

namespace {

enum {
    MAX_TAB_STOPS = 20,
    NUMBER_SIZE = 12     /* "%i" of any 32-bit value */
};

} // namespace

BOOL bListFull;

int ListAppendText(ModuleContext *ctx, const char *text)
{
    if (bListFull)
        return 1;
    const LRESULT length = SendMessageA(ctx->hwndList, WM_GETTEXTLENGTH, 0, 0);
    SetFocus(ctx->hwndList);
    SendMessageA(ctx->hwndList, EM_SETSEL, (WPARAM)length, (LPARAM)length);
    SendMessageA(ctx->hwndList, EM_REPLACESEL, FALSE, (LPARAM)(text ? text : ""));
    return 0;
}

int ReportClear(ModuleContext *ctx)
{
    if (ctx->bFileOutput)
        return 1;
    SetFocus(ctx->hwndList);
    SendMessageA(ctx->hwndList, WM_SETTEXT, 0, (LPARAM)"");
    bListFull = 0;
    return 0;
}

int ReportTabStops(ModuleContext *ctx, const int *tabStops)
{
    if (ctx->bFileOutput)
        return 0;
    HDC dc = GetDC(ctx->hwndList);
    if (!dc)
        return -1;
    HFONT font = (HFONT)SendMessageA(ctx->hwndList, WM_GETFONT, 0, 0);
    if (!font)
        font = (HFONT)GetStockObject(SYSTEM_FONT);
    HGDIOBJ previousFont = SelectObject(dc, font);
    TEXTMETRICA metrics;
    ZeroMemory(&metrics, sizeof metrics);
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, previousFont);
    ReleaseDC(ctx->hwndList, dc);

    LONG baseX = (LONG)LOWORD(GetDialogBaseUnits());
    if (baseX == 0)
        baseX = 1; /* never 0 on a working system; keeps the division defined */

    int converted[MAX_TAB_STOPS];
    int count = 0;
    for (; tabStops && count < MAX_TAB_STOPS && tabStops[count] != 0; ++count) {
        /* 64-bit product: no overflow for any entry; the quotient of the
         * module's own entries is the same as in 32-bit arithmetic. */
        converted[count] =
            (int)((LONGLONG)tabStops[count] * metrics.tmAveCharWidth * 8 / baseX);
    }
    SendMessageA(ctx->hwndList, EM_SETTABSTOPS, (WPARAM)count, (LPARAM)converted);

    if (dwLaunchFlags & LF_ECHO_TABSTOPS) {
        ListAppendText(ctx, "{TABSTOPS=");
        for (int i = 0; i < count; ++i) {
            char number[NUMBER_SIZE];
            if (i > 0)
                ListAppendText(ctx, ", ");
            wsprintfA(number, "%i", tabStops[i]);
            ListAppendText(ctx, number);
        }
        ListAppendText(ctx, "}\r\n");
    }
    InvalidateRect(ctx->hwndList, NULL, TRUE);
    return 0;
}

int ReportFreeze(ModuleContext *ctx, int bFreeze)
{
    if (ctx->bFileOutput)
        return 0;
    SendMessageA(ctx->hwndList, WM_SETREDRAW, bFreeze ? FALSE : TRUE, 0);
    if (!bFreeze)
        InvalidateRect(ctx->hwndList, NULL, TRUE);
    return 0;
}
