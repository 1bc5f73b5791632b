/* sink_lines.cpp - the interface lines and the section opening the survey
 * steps share (see sink_lines.h). */
#include "sink_lines.h"

#include "capability_decision.h"
#include "output/html_writer.h"
#include "output/report_routing.h"
#include "output/report_row.h"
#include "output/run_flags.h"
#include "resource.h"
#include "smart_device.h"
#include "strings/local_strings.h"

namespace {

enum { SECTION_HEADING_LEVEL = 3 };

} // namespace

void FormatInterfaceLines(InterfaceLines *lines)
{
    const int version[2] = {SmartVersionInfo.bVersion, SmartVersionInfo.bRevision};
    const DriverCapabilities capabilities = DecideDriverCapabilities(SmartVersionInfo);
    lines->identifySupported = capabilities.identifySupported;
    lines->commandSetSupported = capabilities.commandSetSupported;
    FormatReportLine(lines->version, sizeof lines->version, LoadLocalString(IDS_SMART_VERSION),
                     version, 2);
    CopyReportLine(lines->identify, sizeof lines->identify,
                   LoadLocalString(lines->identifySupported ? IDS_IDENTIFY_SUPPORTED
                                                            : IDS_IDENTIFY_UNSUPPORTED));
    CopyReportLine(lines->commandSet, sizeof lines->commandSet,
                   LoadLocalString(lines->commandSetSupported ? IDS_CMDSET_SUPPORTED
                                                              : IDS_CMDSET_UNSUPPORTED));
}

void ReportInterfaceLines(const InterfaceLines &lines)
{
    ReportRowLine(lines.version);
    ReportRowLine(lines.identify);
    ReportRowLine(lines.commandSet);
}

void OpenLineSection(UINT headingId)
{
    if (bHtmlReport) {
        ReportHtmlBlock(&g_Context, LoadLocalString(headingId), SECTION_HEADING_LEVEL);
        HtmlTableBegin(&g_Context, 0, NULL);
    }
    if (bListReport)
        ReportHeading(&g_Context, LoadLocalString(headingId));
}
