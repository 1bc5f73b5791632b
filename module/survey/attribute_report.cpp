/* attribute_report.cpp - ReportAttributes: the drive's attribute table.
 *
 * Reads the threshold sector and then the data sector, classifies every
 * attribute present (advisory or pre-failure, online or offline, passed or
 * failed), writes the result keys during the walk, and then the two tables,
 * design life first, and the closing note. */
#include "attribute_report.h"

#include <string.h>

#include "attribute_walk.h"
#include "key_names.h"
#include "output/html_writer.h"
#include "output/ini_results.h"
#include "output/report_routing.h"
#include "output/report_row.h"
#include "output/run_flags.h"
#include "platform/platform.h"
#include "report_format.h"
#include "resource.h"
#include "smart_device.h"
#include "strings/local_strings.h"

namespace {

enum { SECTION_HEADING_LEVEL = 3, NOTICE_HEADING_LEVEL = 4 };

/* The rows of one class, in slot order. */
struct AttributeRows {
    int count;
    char rows[SMART_ATTRIBUTE_SLOTS][REPORT_LINE_SIZE];
};

void ReportReceiveFailure(void)
{
    if (bListReport)
        ReportText(&g_Context, LoadLocalString(IDS_RCV_FAILED));
}

/* The result keys of one attribute, in the order the host reads them. */
void WriteAttributeKeys(int drive, const SmartAttribute &a, const char *method,
                        const char *status)
{
    char key[KEY_NAME_SIZE];
    FormatKeyName(key, sizeof key, "dwDrive%i_Atr%i_AtrID", drive, a.id);
    WriteResultFlag(key, a.id);
    FormatKeyName(key, sizeof key, "szDrive%i_Atr%i_UpdMeth", drive, a.id);
    WriteResultString(key, method);
    FormatKeyName(key, sizeof key, "dwDrive%i_Atr%i_Value", drive, a.id);
    WriteResultFlag(key, a.value);
    FormatKeyName(key, sizeof key, "dwDrive%i_Atr%i_Threshold", drive, a.id);
    WriteResultFlag(key, a.threshold);
    FormatKeyName(key, sizeof key, "szDrive%i_Atr%i_Status", drive, a.id);
    WriteResultString(key, status);
    FormatKeyName(key, sizeof key,
                  a.preFailure ? "bDrive%i_Atr%i_ExcdgDesLife" : "bDrive%i_Atr%i_PredDataLoss",
                  drive, a.id);
    WriteResultFlag(key, a.failed ? 1 : 0);
    if (a.failed) {
        FormatKeyName(key, sizeof key,
                      a.preFailure ? "bDrive%i_ExcdgDesLife" : "bDrive%i_PredictingDataLoss",
                      drive);
        WriteResultFlag(key, 1);
    }
}

/* One class table under its heading, or the notice that the class is empty. */
void ReportAttributeTable(UINT headingId, const AttributeRows &list)
{
    if (bHtmlReport) {
        ReportHtmlBlock(&g_Context, LoadLocalString(headingId), SECTION_HEADING_LEVEL);
        if (list.count > 0)
            HtmlTableBeginText(&g_Context, LoadLocalString(IDS_ATTR_HEADER), "");
        else
            ReportHtmlBlock(&g_Context, LoadLocalString(IDS_CLASS_EMPTY), NOTICE_HEADING_LEVEL);
    }
    if (bListReport) {
        ReportHeading(&g_Context, LoadLocalString(headingId));
        ReportText(&g_Context, LoadLocalString(list.count > 0 ? IDS_ATTR_HEADER : IDS_CLASS_EMPTY));
    }
    for (int i = 0; i < list.count; ++i) {
        ReportRowLine(list.rows[i]);
    }
    if (bHtmlReport && list.count > 0)
        HtmlTableEnd(&g_Context);
}

} // namespace

void ReportAttributes(HANDLE device, int drive)
{
    const int isNT = IsWindowsNT();
    SENDCMDOUTPARAMS reply;

    if (!ReadSmartSector(device, SMART_READ_THRESHOLDS, drive, isNT, &reply))
        return;
    if (reply.DriverStatus.bDriverError != 0) {
        ReportReceiveFailure();
        return;
    }
    uint8_t thresholds[SMART_SECTOR_SIZE];
    memcpy(thresholds, reply.bBuffer, sizeof thresholds);

    if (!ReadSmartSector(device, SMART_READ_DATA, drive, isNT, &reply)) {
        ReportReceiveFailure();
        return;
    }
    if (reply.DriverStatus.bDriverError != 0)
        return;

    bSmartDataFound = TRUE;
    static AttributeRows advisory;
    static AttributeRows preFailure;
    advisory.count = 0;
    preFailure.count = 0;

    SmartAttribute attributes[SMART_ATTRIBUTE_SLOTS];
    const int present = WalkAttributes(reply.bBuffer, thresholds, attributes);
    for (int i = 0; i < present; ++i) {
        const SmartAttribute &a = attributes[i];
        const char *method = LoadLocalString(a.online ? IDS_UPDATE_NORMAL : IDS_UPDATE_OFFLINE);
        const char *status = LoadLocalString(a.failed ? IDS_STATUS_FAILED : IDS_STATUS_PASSED);
        AttributeRows &list = a.preFailure ? preFailure : advisory;
        FormatAttributeRow(list.rows[list.count++], REPORT_LINE_SIZE, method, a.id, a.value,
                           a.threshold, status);
        if (bIniReport)
            WriteAttributeKeys(drive, a, method, status);
    }

    if (present == 0) {
        if (bListReport)
            ReportText(&g_Context, LoadLocalString(IDS_NO_ATTRIBUTES));
        if (bHtmlReport)
            ReportHtmlBlock(&g_Context, LoadLocalString(IDS_NO_ATTRIBUTES), NOTICE_HEADING_LEVEL);
        return;
    }

    ReportAttributeTable(IDS_TABLE_DESIGN_LIFE, advisory);
    ReportAttributeTable(IDS_TABLE_INTEGRITY, preFailure);
    if (bHtmlReport)
        ReportHtmlBlock(&g_Context, LoadLocalString(IDS_THRESHOLD_NOTE), SECTION_HEADING_LEVEL);
    if (bListReport)
        ReportHeading(&g_Context, LoadLocalString(IDS_THRESHOLD_NOTE));
}
