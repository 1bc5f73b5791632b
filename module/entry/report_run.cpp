/* report_run.cpp - one whole report: the opening of each active sink, the
 * drive survey with the system's critical-error boxes off, and the closing. */
#include "report_run.h"

#include "output/html_writer.h"
#include "output/list_sink.h"
#include "output/report_routing.h"
#include "output/run_flags.h"
#include "platform/platform.h"
#include "resource.h"
#include "strings/local_strings.h"
#include "survey/survey_drives.h"

namespace {

/* Column layout of the text list, in dialog template units; 0 ends it. */
const int kReportTabStops[] = {10, 20, 30, 40, 55, 65, 75, 85, 0};
const UINT kSurveyErrorMode = SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX; /* 0x8001 */

} // namespace

void RunReport(void)
{
    ModuleContext *ctx = &g_Context;

    if (bListReport) {
        ReportFreeze(ctx, 1);
        ReportTabStops(ctx, kReportTabStops);
        ReportHeading(ctx, LoadLocalString(IDS_REPORT_TITLE));
        if (!IsWindowsNT())
            ReportHeading(ctx, LoadLocalString(IDS_DETECTION_CAPS));
    }
    if (bHtmlReport) {
        ReportHtmlBlock(ctx, "", HTML_BLOCK_HEADER);
        ReportHtmlBlock(ctx, LoadLocalString(IDS_REPORT_TITLE), 1);
        if (!IsWindowsNT())
            ReportHtmlBlock(ctx, LoadLocalString(IDS_DETECTION_CAPS), 2);
    }

    const UINT previousErrorMode = SetErrorMode(kSurveyErrorMode);
    SurveyDrives();
    SetErrorMode(previousErrorMode);

    if (bListReport)
        ReportFreeze(ctx, 0);
    if (bHtmlReport)
        ReportHtmlBlock(ctx, "", HTML_BLOCK_FOOTER);
}

extern "C" void CALLBACK OurCallback(DWORD dwRequest, DWORD dwValue1, DWORD dwValue2)
{
    if (LOWORD(dwRequest) == 1)
        RunReport();
}
