/* sink_lines.h - the lines the survey steps send to the text list and the
 * HTML file alike: the driver's interface lines and the opening of a section
 * of lines. */
#ifndef TALVIDRA_SINK_LINES_H
#define TALVIDRA_SINK_LINES_H

#include <windows.h>

#include "report_format.h"

/* The SMART version line and the two command capability lines of
 * SmartVersionInfo, in the current language. */
struct InterfaceLines {
    char version[REPORT_LINE_SIZE];
    char identify[REPORT_LINE_SIZE];
    char commandSet[REPORT_LINE_SIZE];
    bool identifySupported;
    bool commandSetSupported;
};

void FormatInterfaceLines(InterfaceLines *lines);
/* The three lines as rows of the open HTML table and as list lines. */
void ReportInterfaceLines(const InterfaceLines &lines);

/* A section of lines under a heading: in the HTML file a level-3 heading
 * and a table whose rows are lines; in the text list a heading. */
void OpenLineSection(UINT headingId);

#endif
