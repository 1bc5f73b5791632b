/* survey_drives.cpp - SurveyDrives: opens the SMART devices the platform
 * offers (each physical drive on the NT family, the SMART virtual device
 * driver on Windows 9x), finds the drives behind them and runs the three
 * per-drive steps for each; explains the likely causes when no device
 * answers at all. */
#include "survey_drives.h"

#include "driver/driver_seam.h"
#include "attribute_report.h"
#include "capabilities.h"
#include "key_names.h"
#include "output/html_writer.h"
#include "output/ini_results.h"
#include "output/report_routing.h"
#include "output/run_flags.h"
#include "platform/platform.h"
#include "predictive_status.h"
#include "resource.h"
#include "settings/settings_file.h"
#include "sink_lines.h"
#include "smart_device.h"
#include "smart_request.h"
#include "strings/local_strings.h"

namespace {

enum {
    DEVICE_NAME_SIZE = 52,
    DRIVE_HEADING_SIZE = 100,
    DRIVE_HEADING_LEVEL = 2,
    NOTICE_HEADING_LEVEL = 4,
    IDE_POSITIONS = 4
};

const char kNtDeviceFormat[] = "\\\\.\\PhysicalDrive%i";
const char kSmartVxdName[] = "\\\\.\\smartvsd";

/* Windows 9x: the version and interface lines of the one SMART device,
 * under the detection heading the report run has written. The HTML table
 * stays open; the first drive heading closes it. */
void ReportDeviceInterface(void)
{
    InterfaceLines lines;
    FormatInterfaceLines(&lines);
    if (bHtmlReport)
        HtmlTableBegin(&g_Context, 0, NULL);
    ReportInterfaceLines(lines);
    if (bIniReport) {
        WriteResultString("szSMARTVersion", lines.version);
        WriteResultFlag("bSuppsSMARTIdentComnd", lines.identifySupported ? 1 : 0);
        WriteResultFlag("bSuppsSMARTComndSet", lines.commandSetSupported ? 1 : 0);
    }
}

/* The heading, the three steps and the availability verdict of one drive. */
void SurveyDrive(HANDLE device, int drive)
{
    bSmartDataFound = FALSE;

    char heading[DRIVE_HEADING_SIZE];
    wsprintfA(heading, "Drive %i", drive);
    if (bHtmlReport) {
        HtmlTableEnd(&g_Context);
        ReportHtmlBlock(&g_Context, heading, DRIVE_HEADING_LEVEL);
    }
    if (bListReport)
        ReportHeading(&g_Context, heading);

    ReportCapabilities(device, drive);
    ReportPredictiveStatus(device, drive);
    if (!AttributesHidden((HMODULE)g_Context.hInstance))
        ReportAttributes(device, drive);

    char key[KEY_NAME_SIZE];
    FormatKeyName(key, sizeof key, "bDrive%i_SmartInfoAvailable", drive);
    if (!bSmartDataFound) {
        if (bListReport)
            ReportText(&g_Context, LoadLocalString(IDS_NO_SMART_INFO));
        if (bHtmlReport)
            ReportHtmlBlock(&g_Context, LoadLocalString(IDS_NO_SMART_INFO), NOTICE_HEADING_LEVEL);
        if (bIniReport)
            WriteResultFlag(key, 0);
    } else if (bIniReport) {
        WriteResultFlag(key, 1);
    }
}

/* The likely causes, written when no SMART device answered. The mark-up
 * pieces reach the HTML file only. */
/* The explanation after "no SMART drive information", a text at a time;
 * in an HTML report each text may be preceded by a paragraph or a line
 * break, so the reasons stand apart there as on the screen. */
const struct {
    const char *htmlBefore; /* nullptr: none */
    UINT textId;
} kNoDeviceExplanation[] = {
    {nullptr, IDS_NO_SMART_INFO},
    {"<p>", IDS_EXPLAIN_INTRO1},
    {nullptr, IDS_EXPLAIN_INTRO2},
    {"<p>", IDS_EXPLAIN_1},
    {"<br>", IDS_EXPLAIN_2A},
    {nullptr, IDS_EXPLAIN_2B},
    {"<br>", IDS_EXPLAIN_3A},
    {nullptr, IDS_EXPLAIN_3B},
    {"<br>", IDS_EXPLAIN_4},
};

void ReportNoSmartDevice(void)
{
    ModuleContext *ctx = &g_Context;
    for (const auto &part : kNoDeviceExplanation) {
        if (bHtmlReport && part.htmlBefore)
            ReportText(ctx, part.htmlBefore);
        ReportText(ctx, LoadLocalString(part.textId));
    }
}

} // namespace

void SurveyDrives(void)
{
    const int isNT = IsWindowsNT();
    bool noSmartDevice = true;

    for (int n = 0;; ++n) {
        char deviceName[DEVICE_NAME_SIZE];
        if (isNT)
            wsprintfA(deviceName, kNtDeviceFormat, n);
        else
            lstrcpynA(deviceName, kSmartVxdName, sizeof deviceName);

        HANDLE device = DriverCreateFile(deviceName, GENERIC_READ | GENERIC_WRITE,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
        if (device == INVALID_HANDLE_VALUE)
            break;

        if (RequestSmartVersion(device, &SmartVersionInfo)) {
            noSmartDevice = false;
            if (isNT) {
                SurveyDrive(device, n);
            } else {
                ReportDeviceInterface();
                for (int position = 0; position < IDE_POSITIONS; ++position) {
                    if (IsAtaPosition(SmartVersionInfo.bIDEDeviceMap, position))
                        SurveyDrive(device, position);
                }
            }
        }
        DriverCloseHandle(device);
        if (!isNT)
            break;
    }

    if (noSmartDevice)
        ReportNoSmartDevice();
}
