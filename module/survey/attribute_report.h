/* attribute_report.h - the per-drive attribute step of the survey. */
#ifndef TALVIDRA_ATTRIBUTE_REPORT_H
#define TALVIDRA_ATTRIBUTE_REPORT_H

#include <windows.h>

void ReportAttributes(HANDLE device, int drive);

#endif
