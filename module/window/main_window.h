/* main_window.h - the module's own report window: frame, text list,
 * commands, refresh request, message loop and teardown. */
#ifndef TALVIDRA_MAIN_WINDOW_H
#define TALVIDRA_MAIN_WINDOW_H

#include "../output/module_context.h"

/* The refresh request: WM_USER carrying these two marker values; WM_USER
 * with any other parameters is ignored. */
#define UM_REFRESH WM_USER
#define UM_REFRESH_WPARAM ((WPARAM)0x544C5652UL) /* "TLVR" */
#define UM_REFRESH_LPARAM ((LPARAM)0x46524553L)  /* "FRES" */

extern int nSmallFont;

/* 1 when the frame and the list are up; -1 when a running copy was found
 * (it was asked to refresh) or creation failed. */
short CreateMainWindow(HINSTANCE hInstance, const char *title, WORD x, WORD y, WORD width,
                       WORD height, HICON hIcon, int showCommand, ModuleContext *ctx,
                       WNDPROC wndProc, RefreshCallback refresh);
int RunMessageLoop(ModuleContext *ctx);
int DestroyMainWindow(ModuleContext *ctx);
LRESULT MainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, ModuleContext *ctx);
extern "C" LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void ApplyListFont(ModuleContext *ctx);
void UpdateFontChecks(ModuleContext *ctx);

#endif
