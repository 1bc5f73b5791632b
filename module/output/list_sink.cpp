/* list_sink.cpp - the text list: report text appended to the end of a
 * multi-line edit control, our own window's or the host suite's, plus its
 * clearing, tab stops and repaint freezing. With bFileOutput set the
 * purely visual operations do nothing.
 *
 * The host's control lives in another process: every message to it is sent
 * with a bound that a watch keeps (host_answer_watch.h), and a control that
 * is gone, does not answer or takes no more text is the sink's failure
 * (sink_failure.h), after which nothing more is sent. */
#include "list_sink.h"

#include "host_answer_watch.h"
#include "run_flags.h"
#include "sink_failure.h"

namespace {

enum {
    MAX_TAB_STOPS = 20,
    NUMBER_SIZE = 12     /* "%i" of any 32-bit value */
};

/* Sends one message to the list; FALSE when there is no list, and FALSE
 * with the failure kept when the list is gone or does not answer in time,
 * or an earlier message failed. */
BOOL ListSend(ModuleContext *ctx, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    DWORD_PTR answer = 0;
    /* In the INI modes there is no list: free text has nowhere to go, and
     * that is no failure. */
    if (!ctx->hwndList || SinkFailed())
        return FALSE;
    /* The run ends rather than hang with a host that does not answer in
     * time (host_answer_watch.h); one that Windows already takes for hung
     * (five seconds without reading its messages) fails at once. */
    HostMessageSent();
    SetLastError(0);
    const LRESULT sent = SendMessageTimeoutA(ctx->hwndList, message, wParam, lParam,
                                             SMTO_ABORTIFHUNG | SMTO_BLOCK, HOST_ANSWER_MS,
                                             &answer);
    /* Wine answers some messages (WM_GETFONT) with 0 and no error: only a
     * 0 with an error (ERROR_TIMEOUT) or a window gone is a failure. */
    const DWORD error = sent ? 0 : GetLastError();
    HostAnswerDone();
    if (!IsWindow(ctx->hwndList)) {
        NoteSinkFailure("the window is gone", 0);
        return FALSE;
    }
    if (error != 0) {
        NoteSinkFailure("the window does not answer", error);
        return FALSE;
    }
    if (result)
        *result = (LRESULT)answer;
    return TRUE;
}

} // namespace

BOOL bListFull;

int ListAppendText(ModuleContext *ctx, const char *text)
{
    if (bListFull)
        return 1;
    const char *appended = text ? text : "";
    LRESULT length = 0;
    if (!ListSend(ctx, WM_GETTEXTLENGTH, 0, 0, &length))
        return 1;
    SetFocus(ctx->hwndList);
    LRESULT after = 0;
    if (!ListSend(ctx, EM_SETSEL, (WPARAM)length, (LPARAM)length, NULL) ||
        !ListSend(ctx, EM_REPLACESEL, FALSE, (LPARAM)appended, NULL) ||
        !ListSend(ctx, WM_GETTEXTLENGTH, 0, 0, &after))
        return 1;
    /* A control at its text limit keeps only part of the text, or none. */
    if (after - length < (LRESULT)lstrlenA(appended)) {
        NoteSinkFailure("the window takes no more text", 0);
        return 1;
    }
    return 0;
}

int ReportClear(ModuleContext *ctx)
{
    if (ctx->bFileOutput)
        return 1;
    SetFocus(ctx->hwndList);
    ListSend(ctx, WM_SETTEXT, 0, (LPARAM)"", NULL);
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
    LRESULT listFont = 0;
    ListSend(ctx, WM_GETFONT, 0, 0, &listFont);
    HFONT font = (HFONT)listFont;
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
    ListSend(ctx, EM_SETTABSTOPS, (WPARAM)count, (LPARAM)converted, NULL);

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
    ListSend(ctx, WM_SETREDRAW, bFreeze ? FALSE : TRUE, 0, NULL);
    if (!bFreeze)
        InvalidateRect(ctx->hwndList, NULL, TRUE);
    return 0;
}
