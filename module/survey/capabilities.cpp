/* capabilities.cpp - ReportCapabilities: the SMART interface version and
 * command capabilities of the drive's driver (NT family; on Windows 9x the
 * survey reports them once for the whole device), and whether the drive
 * implements off-line data collection and self-test (byte 367 of its SMART
 * data sector). */
#include "capabilities.h"

#include <string.h>

#include "capability_decision.h"
#include "key_names.h"
#include "output/html_writer.h"
#include "output/ini_results.h"
#include "output/report_row.h"
#include "output/run_flags.h"
#include "platform/platform.h"
#include "report_format.h"
#include "resource.h"
#include "sink_lines.h"
#include "smart_device.h"
#include "strings/local_strings.h"

namespace {

enum { VERSION_VALUE_SIZE = 16 };

/* One capability line and its key, chosen by one bit. */
void ReportCapabilityBit(int drive, bool set, UINT setId, UINT clearId, const char *keyFormat)
{
    char line[REPORT_LINE_SIZE];
    CopyReportLine(line, sizeof line, LoadLocalString(set ? setId : clearId));
    ReportRowLine(line);
    if (bIniReport) {
        char key[KEY_NAME_SIZE];
        FormatKeyName(key, sizeof key, keyFormat, drive);
        WriteResultFlag(key, set ? 1 : 0);
    }
}

/* The driver's version line and its two command capabilities (NT family). */
void ReportDriveInterface(int drive)
{
    InterfaceLines lines;
    FormatInterfaceLines(&lines);
    ReportInterfaceLines(lines);
    if (bIniReport) {
        char key[KEY_NAME_SIZE];
        char value[VERSION_VALUE_SIZE];
        const int version[2] = {SmartVersionInfo.bVersion, SmartVersionInfo.bRevision};
        FormatKeyName(key, sizeof key, "szDrv%i_SMARTVersion", drive);
        FormatReportLine(value, sizeof value, "%i.%i", version, 2);
        WriteResultString(key, value);
        FormatKeyName(key, sizeof key, "bDrv%i_SuppsSMARTIdentComnd", drive);
        WriteResultFlag(key, lines.identifySupported ? 1 : 0);
        FormatKeyName(key, sizeof key, "bDrv%i_SuppsSMARTComndSet", drive);
        WriteResultFlag(key, lines.commandSetSupported ? 1 : 0);
    }
}

} // namespace

void ReportCapabilities(HANDLE device, int drive)
{
    const int isNT = IsWindowsNT();
    if (isNT) {
        OpenLineSection(IDS_CAPS_HEADING);
        ReportDriveInterface(drive);
    }

    SENDCMDINPARAMS request;
    SENDCMDOUTPARAMS reply;
    memset(&request, 0, sizeof request);
    memset(&reply, 0, sizeof reply);
    if (ReadSmartData(device, &request, &reply, drive)) {
        /* On Windows 9x the heading appears only for a drive that answered. */
        if (!isNT)
            OpenLineSection(IDS_CAPS_HEADING);
        bSmartDataFound = TRUE;
        const DriveCapabilities capabilities = DecideDriveCapabilities(reply.bBuffer);
        ReportCapabilityBit(drive, capabilities.offlineCollection, IDS_OFFLINE_IMPL,
                            IDS_OFFLINE_NOT_IMPL, "bDrive%i_OffLineDataCollection");
        ReportCapabilityBit(drive, capabilities.selfTest, IDS_SELFTEST_IMPL,
                            IDS_SELFTEST_NOT_IMPL, "bDrive%i_SelfTestImplemented");
    }
    if (bHtmlReport)
        HtmlTableEnd(&g_Context);
}
