/* window_proc.cpp - the report window's procedure: layout of the list, its
 * colours and cursor, the command dispatch and the refresh request.
 *
 * WndProc is the exported class procedure; it hands every message, with the
 * module's one record, to MainWindowProc. */
#include "window_proc.h"

#include "main_window.h"
#include "output/list_sink.h"
#include "refresh_message.h"
#include "resource.h"
#include "window_commands.h"

namespace {

/* The out-of-space notice comes while a report run is writing into the list,
 * and its box dispatches messages meanwhile. A refresh request arriving then
 * (a second start posts one) would start a report run inside the running
 * one, so it is kept and posted again once the box is closed. */
BOOL bListFullNoticeOpen;
BOOL bRefreshPending;

BOOL IsRefreshRequest(WPARAM wParam, LPARAM lParam)
{
    return wParam == UM_REFRESH_WPARAM && lParam == UM_REFRESH_LPARAM;
}

/* Empties the list and runs the report again. The frame shows itself again
 * unless it is maximised: a minimised one is restored, a hidden one shown,
 * and either is activated (whether it reaches the foreground is the
 * system's rule); a shown or maximised one is left as it is. */
void HandleRefreshRequest(ModuleContext *ctx)
{
    if (bListFullNoticeOpen) {
        bRefreshPending = TRUE;
        return;
    }
    if (IsIconic(ctx->hwndMain))
        ShowWindow(ctx->hwndMain, SW_SHOWNORMAL);
    else if (!IsZoomed(ctx->hwndMain))
        ShowWindow(ctx->hwndMain, SW_SHOW);
    ReportClear(ctx);
    if (ctx->pfnRefresh)
        ctx->pfnRefresh(1, 0, 0);
    SendMessageA(ctx->hwndList, EM_SETSEL, 0, 0);
}

void ShowListFullNoticeHoldingRefresh(ModuleContext *ctx)
{
    const BOOL outerNoticeOpen = bListFullNoticeOpen;
    bListFullNoticeOpen = TRUE;
    ShowListFullNotice(ctx);
    bListFullNoticeOpen = outerNoticeOpen;
    if (!outerNoticeOpen && bRefreshPending) {
        bRefreshPending = FALSE;
        PostMessageA(ctx->hwndMain, UM_REFRESH, UM_REFRESH_WPARAM, UM_REFRESH_LPARAM);
    }
}

void SelectListFont(ModuleContext *ctx, int smallFont)
{
    nSmallFont = smallFont;
    ApplyListFont(ctx);
    UpdateFontChecks(ctx);
}

void DispatchCommand(ModuleContext *ctx, WORD id, WORD code)
{
    switch (id) {
    case IDC_TEXTLIST:
        /* A list at its text limit reports EN_MAXTEXT, not EN_ERRSPACE (which
         * means the memory ran out): both end the report in the list the
         * same way, never silently. */
        if (code == EN_ERRSPACE || code == EN_MAXTEXT)
            ShowListFullNoticeHoldingRefresh(ctx);
        break;
    case IDM_EXIT:
        PostMessageA(ctx->hwndMain, WM_CLOSE, 0, 0);
        break;
    case IDM_COPY:
        CopyListSelection(ctx);
        break;
    case IDM_RESERVED1:
    case IDM_RESERVED2:
    case IDM_HELP:
        ShowNotSupportedNotice(ctx);
        break;
    case IDM_ABOUT:
        ShowAboutBox(ctx);
        break;
    case IDM_SMALLFONT:
        SelectListFont(ctx, 1);
        break;
    case IDM_SAVEAS:
        SaveListAs(ctx);
        break;
    case IDM_REFRESH:
        SendMessageA(ctx->hwndMain, UM_REFRESH, UM_REFRESH_WPARAM, UM_REFRESH_LPARAM);
        SendMessageA(ctx->hwndList, EM_SETSEL, 0, 0);
        break;
    case IDM_LARGEFONT:
        SelectListFont(ctx, 0);
        break;
    default:
        break;
    }
}

} // namespace

LRESULT MainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, ModuleContext *ctx)
{
    switch (message) {
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_SIZE:
        if (ctx->hwndList)
            MoveWindow(ctx->hwndList, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_SETFOCUS:
        if (ctx->hwndList)
            SetFocus(ctx->hwndList);
        return 0;
    case WM_SETCURSOR:
        if ((HWND)wParam == ctx->hwndList) {
            HCURSOR arrow = LoadCursorA(NULL, IDC_ARROW);
            if (GetCursor() != arrow)
                SetCursor(arrow);
            return TRUE;
        }
        break;
    case WM_COMMAND:
        DispatchCommand(ctx, LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
        SetBkColor((HDC)wParam, ctx->rgbBack);
        SetTextColor((HDC)wParam, ctx->rgbText);
        return (LRESULT)ctx->hbrBack;
    case WM_USER:
        if (IsRefreshRequest(wParam, lParam))
            HandleRefreshRequest(ctx);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

extern "C" LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return MainWindowProc(hwnd, message, wParam, lParam, &g_Context);
}
