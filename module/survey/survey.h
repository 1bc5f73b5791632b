/* survey.h - the drive survey: opens the SMART devices, enumerates the
 * drives and runs the three per-drive steps for each. */
#ifndef TALVIDRA_SURVEY_H
#define TALVIDRA_SURVEY_H

#include <windows.h>
#include "smart_blocks.h"

extern GETVERSIONINPARAMS SmartVersionInfo; /* reply of the device opened last */
extern BOOL bSmartDataFound;                 /* SMART data obtained for the current drive */

#define SETTINGS_INI_NAME "TALVIDRA.INI"

void SurveyDrives(void);

void ReportCapabilities(HANDLE device, int drive);
void ReportPredictiveStatus(HANDLE device, int drive);
void ReportAttributes(HANDLE device, int drive);

#endif
