/* main_window.h - the module's own report window: frame, text list,
 * commands' font state, message loop and teardown. */
#ifndef TALVIDRA_MAIN_WINDOW_H
#define TALVIDRA_MAIN_WINDOW_H

#include "output/module_context.h"

extern int nSmallFont; /* 1: the list uses the small font */

/* What CreateMainWindow did. */
enum {
    MW_CREATED = 1,         /* the frame and the list are up */
    MW_COPY_REFRESHED = 0,  /* a running copy was found and asked to refresh */
    MW_NOT_CREATED = -1     /* creation failed; its box has been shown */
};

/* One of the MW_ values. */
short CreateMainWindow(HINSTANCE hInstance, const char *title, WORD x, WORD y, WORD width,
                       WORD height, HICON hIcon, int showCommand, ModuleContext *ctx,
                       WNDPROC wndProc, RefreshCallback refresh);
int RunMessageLoop(ModuleContext *ctx);
int DestroyMainWindow(ModuleContext *ctx);
void ApplyListFont(ModuleContext *ctx);
void UpdateFontChecks(ModuleContext *ctx);

#endif
