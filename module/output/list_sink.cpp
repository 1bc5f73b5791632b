/* list_sink.cpp - the text list: report text appended to the end of a
 * multi-line edit control, our own window's or the host suite's, plus its
 * headings, tab stops and repaint freezing. With bFileOutput set the text
 * entry points hand their text to the HTML writer instead and the purely
 * visual operations do nothing. */
#include "list_sink.h"

#include "entry/run_flags.h"
#include "html_writer.h"

namespace {

enum {
    HEADING_SIZE = 256,  /* work buffer of one heading piece, terminator included */
    MAX_TAB_STOPS = 20,
    NUMBER_SIZE = 12     /* "%i" of any 32-bit value */
};

/* Copies the longest run of whole characters of text that fits piece
 * (HEADING_SIZE bytes), in capitals; returns where the rest of text starts.
 * Pieces end between characters, so a double-byte character is never cut. */
const char *TakeHeadingPiece(char *piece, const char *text)
{
    const char *end = text;
    while (*end) {
        const char *next = CharNextA(end);
        if (next - text > HEADING_SIZE - 1)
            break;
        end = next;
    }
    const DWORD length = (DWORD)(end - text);
    CopyMemory(piece, text, length);
    piece[length] = '\0';
    CharUpperBuffA(piece, length);
    return end;
}

} // namespace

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

int ReportText(ModuleContext *ctx, const char *text)
{
    if (ctx->bFileOutput)
        return AppendToOutputFile(ctx, text);
    return ListAppendText(ctx, text);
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

/* A heading in capitals: in the list on a line of its own followed by a
 * blank line, in the HTML file as a level-1 heading. A heading longer than
 * the work buffer is written in consecutive pieces, so none of it is lost. */
int ReportHeading(ModuleContext *ctx, const char *text)
{
    const bool file = ctx->bFileOutput != 0;
    int (*write)(ModuleContext *, const char *) = file ? AppendToOutputFile : ListAppendText;
    if (file)
        HtmlHeadingOpen(ctx, 1);
    else
        ListAppendText(ctx, "\r\n");
    const char *rest = text ? text : "";
    do {
        char piece[HEADING_SIZE];
        rest = TakeHeadingPiece(piece, rest);
        write(ctx, piece);
    } while (*rest);
    if (file)
        HtmlHeadingClose(ctx, 1);
    else
        ListAppendText(ctx, "\r\n\r\n");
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
        ReportText(ctx, "{TABSTOPS=");
        for (int i = 0; i < count; ++i) {
            char number[NUMBER_SIZE];
            if (i > 0)
                ReportText(ctx, ", ");
            wsprintfA(number, "%i", tabStops[i]);
            ReportText(ctx, number);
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
