/* main_window.cpp - creation and teardown of the report window (frame and
 * text list), the list's font, the message loop and the SmallFont setting.
 *
 * A second start of the module finds the running copy's frame by its title,
 * asks it to refresh and ends, so only one report window is ever open. */
#include "main_window.h"

#include "list_window.h"
#include "refresh_message.h"
#include "resource.h"
#include "strings/local_strings.h"
#include "window_layout.h"

int nSmallFont;

namespace {

HACCEL hAccel;
WNDCLASSA wcMain;

const char kSettingsSection[] = "BRMRWIN";
const char kSmallFontKey[] = "SmallFont";
const char kMainClassName[] = "BRMRWAPP";
const COLORREF kListText = RGB(0, 0, 0);
const COLORREF kListBack = RGB(192, 192, 192);

void ShowCreationFailure(UINT textId)
{
    MessageBoxA(NULL, LoadLocalString(textId), NULL, MB_ICONINFORMATION);
}

/* A running copy has a top-level window with our title; it is asked to
 * refresh. An empty title names no copy of ours (many windows have none). */
BOOL RefreshRunningCopy(const char *title)
{
    if (!title || !*title)
        return FALSE;
    HWND running = FindWindowA(NULL, title);
    if (!running)
        return FALSE;
    PostMessageA(running, UM_REFRESH, UM_REFRESH_WPARAM, UM_REFRESH_LPARAM);
    return TRUE;
}

void InitialiseRecord(ModuleContext *ctx, HINSTANCE hInstance, WNDPROC wndProc,
                      RefreshCallback refresh)
{
    ctx->hwndMain = NULL;
    ctx->hwndList = NULL;
    ctx->hInstance = hInstance;
    ctx->pfnRefresh = refresh;
    ctx->pfnWndProc = wndProc;
    ctx->wStateFlags = 0;
    ctx->hFont = NULL;
    ctx->rgbText = kListText;
    ctx->rgbBack = kListBack;
    ctx->hbrBack = CreateSolidBrush(kListBack);
    ctx->bFileOutput = FALSE;
    lstrcpynA(ctx->szClassName, kMainClassName, sizeof ctx->szClassName);
}

BOOL RegisterMainClass(ModuleContext *ctx, HICON hIcon)
{
    ZeroMemory(&wcMain, sizeof wcMain);
    wcMain.style = CS_HREDRAW | CS_VREDRAW;
    wcMain.lpfnWndProc = ctx->pfnWndProc;
    wcMain.hInstance = ctx->hInstance;
    wcMain.hIcon = hIcon;
    wcMain.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wcMain.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wcMain.lpszMenuName = MAKEINTRESOURCEA(LocalResourceId(LRK_MENU, IDR_MAINMENU));
    wcMain.lpszClassName = ctx->szClassName;
    return RegisterClassA(&wcMain) != 0;
}

void ReleaseBrush(ModuleContext *ctx)
{
    if (ctx->hbrBack) {
        DeleteObject(ctx->hbrBack);
        ctx->hbrBack = NULL;
    }
}

} // namespace

short CreateMainWindow(HINSTANCE hInstance, const char *title, WORD x, WORD y, WORD width,
                       WORD height, HICON hIcon, int showCommand, ModuleContext *ctx,
                       WNDPROC wndProc, RefreshCallback refresh)
{
    nSmallFont = (int)GetProfileIntA(kSettingsSection, kSmallFontKey, 1);
    if (RefreshRunningCopy(title))
        return MW_COPY_REFRESHED;

    InitialiseRecord(ctx, hInstance, wndProc, refresh);
    if (!RegisterMainClass(ctx, hIcon)) {
        ReleaseBrush(ctx);
        ShowCreationFailure(IDS_ERR_CLASS);
        return MW_NOT_CREATED;
    }
    ctx->wStateFlags |= MCF_CLASSREGISTERED;

    const FrameGeometry frame = ResolveFrameGeometry(x, y, width, height,
                                                     GetSystemMetrics(SM_CXSCREEN),
                                                     GetSystemMetrics(SM_CYSCREEN));
    ctx->hwndMain = CreateWindowExA(0, ctx->szClassName, title, WS_OVERLAPPEDWINDOW, frame.x,
                                    frame.y, frame.width, frame.height, NULL, NULL, hInstance,
                                    NULL);
    if (!ctx->hwndMain) {
        ctx->wStateFlags = 0;
        UnregisterClassA(ctx->szClassName, hInstance);
        ReleaseBrush(ctx);
        ShowCreationFailure(IDS_ERR_FRAME);
        return MW_NOT_CREATED;
    }

    ctx->hwndList = CreateTextList(ctx->hwndMain, hInstance);
    if (!ctx->hwndList) {
        ShowCreationFailure(IDS_ERR_LIST);
        DestroyMainWindow(ctx);
        return MW_NOT_CREATED;
    }

    ApplyListFont(ctx);
    UpdateFontChecks(ctx);
    ShowWindow(ctx->hwndMain, showCommand);
    UpdateWindow(ctx->hwndMain);
    hAccel = LoadAcceleratorsA(hInstance,
                               MAKEINTRESOURCEA(LocalResourceId(LRK_ACCELERATOR,
                                                                IDR_ACCELERATORS)));
    return MW_CREATED;
}

int RunMessageLoop(ModuleContext *ctx)
{
    SendMessageA(ctx->hwndList, EM_SETSEL, 0, 0);
    MSG msg;
    msg.wParam = 0;
    /* GetMessageA gives -1 on an error; that ends the loop as well. */
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        if (TranslateAcceleratorA(ctx->hwndMain, hAccel, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return (int)msg.wParam;
}

int DestroyMainWindow(ModuleContext *ctx)
{
    if (ctx->wStateFlags & MCF_CLASSREGISTERED) {
        if (IsWindow(ctx->hwndMain))
            DestroyWindow(ctx->hwndMain);
        ReleaseBrush(ctx);
        if (ctx->hFont) {
            DeleteObject(ctx->hFont);
            ctx->hFont = NULL;
        }
        UnregisterClassA(ctx->szClassName, ctx->hInstance);
        ctx->hwndMain = NULL;
        ctx->hwndList = NULL;
        ctx->hInstance = NULL;
        ctx->pfnRefresh = NULL;
        ctx->wStateFlags = 0;
    }
    char value[12];
    wsprintfA(value, "%i", nSmallFont);
    WriteProfileStringA(kSettingsSection, kSmallFontKey, value);
    return 0;
}

/* The list keeps the stock variable-pitch font for either SmallFont value.
 * The report's tab stops are converted with the list font's character width
 * and the list scales them by that width once more, so a larger font would
 * spread the attribute columns far beyond the window; with the stock font
 * the table fits the default window. */
void ApplyListFont(ModuleContext *ctx)
{
    if (ctx->hFont)
        DeleteObject(ctx->hFont);
    ctx->hFont = (HFONT)GetStockObject(ANSI_VAR_FONT);
    SendMessageA(ctx->hwndList, WM_SETFONT, (WPARAM)ctx->hFont, TRUE);
}

void UpdateFontChecks(ModuleContext *ctx)
{
    HMENU menu = GetMenu(ctx->hwndMain);
    CheckMenuItem(menu, IDM_LARGEFONT, MF_BYCOMMAND | (nSmallFont == 0 ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(menu, IDM_SMALLFONT, MF_BYCOMMAND | (nSmallFont != 0 ? MF_CHECKED : MF_UNCHECKED));
}
