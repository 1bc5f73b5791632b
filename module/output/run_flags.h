/* run_flags.h - which sink the launch chose, and the launch flags.
 * Exactly one run flag is set before the first report run and none changes
 * afterwards; every report statement tests them one by one. */
#ifndef TALVIDRA_RUN_FLAGS_H
#define TALVIDRA_RUN_FLAGS_H

#include <windows.h>

extern BOOL bListReport;     /* text list hwndList */
extern BOOL bHtmlReport;     /* HTML file szOutputFile */
extern BOOL bIniReport;      /* INI results file szOutputFile */
extern DWORD dwLaunchFlags;  /* F of the launch values */

/* dwLaunchFlags bits (only the top byte is tested) */
#define LF_ECHO_TABSTOPS 0x80000000UL
#define LF_HTML_REPORT   0x40000000UL
#define LF_INI_REPORT    0x20000000UL

#endif
