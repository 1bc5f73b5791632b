/* run_flags.cpp - storage of the run flags and the launch flags. */
#include "run_flags.h"

BOOL bListReport;
BOOL bHtmlReport;
BOOL bIniReport;
DWORD dwLaunchFlags;
