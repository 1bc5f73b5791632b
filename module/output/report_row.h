/* report_row.h - one line of a survey table to the sink the launch chose: a
 * row of the open HTML table when bHtmlReport is set, list text when
 * bListReport is set. Each run flag is tested by itself. */
#ifndef TALVIDRA_REPORT_ROW_H
#define TALVIDRA_REPORT_ROW_H

void ReportRowLine(const char *line);

#endif
