/* list_window.h - the report window's text list: the edit control that
 * CreateMainWindow places in the frame, its text limit, and how it takes
 * the report run's redraw switch. */
#ifndef TALVIDRA_LIST_WINDOW_H
#define TALVIDRA_LIST_WINDOW_H

#include <windows.h>

/* What Save As can write: a list of 65536 characters or more is refused. */
enum { LIST_TEXT_LIMIT = 0xFFFF };

/* Creates the list filling the client area of frame, with the text limit
 * above and the redraw handling below; NULL when the edit control cannot be
 * created. */
HWND CreateTextList(HWND frame, HINSTANCE hInstance);

#endif
