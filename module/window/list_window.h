/* list_window.h - the report window's text list: the edit control that
 * CreateMainWindow places in the frame, its text limit, and how it takes
 * the report run's redraw switch. */
#ifndef TALVIDRA_LIST_WINDOW_H
#define TALVIDRA_LIST_WINDOW_H

#include <windows.h>

/* Creates the list filling the client area of frame, holding at most what
 * Save As writes, with the redraw handling of list_window.cpp; NULL when the
 * edit control cannot be created. */
HWND CreateTextList(HWND frame, HINSTANCE hInstance);

#endif
