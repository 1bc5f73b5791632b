/* list_window.cpp - the report window's text list.
 *
 * The list is the system's edit control with a window procedure of ours in
 * front of it, for one message. A report run freezes the list with
 * WM_SETREDRAW while it appends (thousands of pieces for a large machine)
 * and releases it at the end. Wine's edit control takes that switch for
 * itself and does not pass it on to the default window procedure, so the
 * list stays drawable: every append then repaints its scroll bars on the
 * screen, and with a visual style that is tens of milliseconds per piece,
 * far more than the append itself. Passing the switch on to the default
 * procedure as well gives the list the system's own freeze: the window is
 * marked as not drawable without being hidden, as Windows does for every
 * window that reaches the default procedure with it. Where the edit control
 * passes it on itself, the second call changes nothing. On release the
 * scroll bars are repainted with the text, as they changed meanwhile. */
#include "list_window.h"

#include "resource.h"
#include "window_commands.h"

namespace {

const DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE
                         | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_READONLY | ES_WANTRETURN;
static_assert(kListStyle == 0x503018C4, "text list style");

WNDPROC pfnEditProc;

LRESULT CALLBACK TextListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CallWindowProcA(pfnEditProc, hwnd, message, wParam, lParam);
    if (message == WM_SETREDRAW) {
        DefWindowProcA(hwnd, message, wParam, lParam);
        if (wParam)
            RedrawWindow(hwnd, NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
    }
    return result;
}

} // namespace

HWND CreateTextList(HWND frame, HINSTANCE hInstance)
{
    RECT client;
    GetClientRect(frame, &client);
    HWND list = CreateWindowExA(0, "edit", "", kListStyle, 0, 0, client.right, client.bottom,
                                frame, (HMENU)(UINT_PTR)IDC_TEXTLIST, hInstance, NULL);
    if (!list)
        return NULL;
    SendMessageA(list, EM_SETLIMITTEXT, MAX_SAVED_LENGTH, 0);
    pfnEditProc = (WNDPROC)SetWindowLongPtrA(list, GWLP_WNDPROC, (LONG_PTR)TextListProc);
    return list;
}
