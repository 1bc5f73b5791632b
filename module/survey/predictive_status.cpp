/* predictive_status.cpp - ReportPredictiveStatus: the drive's own verdict on
 * its attributes, asked with SMART RETURN STATUS and read from the cylinder
 * registers the drive leaves behind. */
#include "predictive_status.h"

#include "key_names.h"
#include "output/html_writer.h"
#include "output/ini_results.h"
#include "output/report_row.h"
#include "output/run_flags.h"
#include "report_format.h"
#include "resource.h"
#include "sink_lines.h"
#include "smart_device.h"
#include "status_decision.h"
#include "strings/local_strings.h"

void ReportPredictiveStatus(HANDLE device, int drive)
{
    SENDCMDOUTREGS reply;
    if (!RequestSmartStatus(device, drive, &reply))
        return;
    if (reply.DriverStatus.bDriverError != 0)
        return;

    OpenLineSection(IDS_STATUS_HEADING);
    const PredictiveVerdict verdict =
        DecidePredictiveStatus(reply.irDriveRegs.bCylLowReg, reply.irDriveRegs.bCylHighReg);
    if (verdict != VERDICT_NONE) {
        const bool exceeded = verdict == VERDICT_EXCEEDED;
        char line[REPORT_LINE_SIZE];
        CopyReportLine(line, sizeof line,
                       LoadLocalString(exceeded ? IDS_PREDICTIVE_FAILURE
                                                : IDS_NO_PREDICTIVE_FAILURE));
        bSmartDataFound = TRUE;
        ReportRowLine(line);
        if (bIniReport) {
            char key[KEY_NAME_SIZE];
            FormatKeyName(key, sizeof key, "bDrive%i_PredictiveFailures", drive);
            WriteResultFlag(key, exceeded ? 1 : 0);
        }
    }
    if (bHtmlReport)
        HtmlTableEnd(&g_Context);
}
