/* module_context.h - the module's one central record.
 *
 * There is exactly one ModuleContext, in static storage and zero at process
 * start; the launch and the window code fill it, the sinks read it to decide
 * where each piece of report text goes. The state of one sink lives in that
 * sink's own file.
 */
#ifndef TALVIDRA_MODULE_CONTEXT_H
#define TALVIDRA_MODULE_CONTEXT_H

#include <windows.h>

/* Refresh callback: a request code and two values that are ignored. */
typedef void (CALLBACK *RefreshCallback)(DWORD dwRequest, DWORD dwValue1, DWORD dwValue2);

/* wStateFlags bits */
#define MCF_CLASSREGISTERED 0x0001

struct ModuleContext {
    HWND hwndMain;              /* the module's main window */
    HWND hwndList;              /* the text list: our own, or the host's edit control */
    HINSTANCE hInstance;        /* locates the module's folder and resources */
    RefreshCallback pfnRefresh; /* runs the report again on a refresh request */
    WNDPROC pfnWndProc;         /* procedure of the window class */
    WORD wStateFlags;           /* MCF_ bits */
    char szClassName[20];       /* "BRMRWAPP" */
    COLORREF rgbText;           /* list text colour */
    COLORREF rgbBack;           /* list background colour */
    HBRUSH hbrBack;             /* solid brush of rgbBack */
    HFONT hFont;                /* font given to the list */
    char szOutputFile[MAX_PATH];/* HTML report or INI results file */
    BOOL bFileOutput;           /* 1: report text goes to the HTML file */
    BOOL bTableLineHeader;      /* first cell of each row is a line header */
};

extern ModuleContext g_Context;

#endif
