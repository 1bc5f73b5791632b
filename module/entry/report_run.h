/* report_run.h - one whole report into the active sink, and the refresh
 * callback the window calls to run it again. */
#ifndef TALVIDRA_REPORT_RUN_H
#define TALVIDRA_REPORT_RUN_H

#include <windows.h>

void RunReport(void);
extern "C" void CALLBACK OurCallback(DWORD dwRequest, DWORD dwValue1, DWORD dwValue2);

#endif
