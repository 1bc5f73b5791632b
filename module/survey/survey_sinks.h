/* survey_sinks.h - small pieces the survey steps share on their way to the
 * sinks: the driver's interface lines, the line-table section opening and
 * the result key names. */
#ifndef TALVIDRA_SURVEY_SINKS_H
#define TALVIDRA_SURVEY_SINKS_H

#include <windows.h>

#include "report_format.h"

enum { KEY_NAME_SIZE = 100, DRIVE_HEADING_SIZE = 100 };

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

/* The key name of keyFormat with the drive index and, for attribute keys,
 * the attribute ID, in key of size bytes (cut to fit, as every report line).
 * The formats are the module's own; the longest with two 11-character
 * numbers needs well under KEY_NAME_SIZE characters. */
void FormatKeyName(char *key, size_t size, const char *keyFormat, int drive, int attributeId = 0);

#endif
