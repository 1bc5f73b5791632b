/* predictive_status.h - the per-drive SMART RETURN STATUS step of the survey. */
#ifndef TALVIDRA_PREDICTIVE_STATUS_H
#define TALVIDRA_PREDICTIVE_STATUS_H

#include <windows.h>

void ReportPredictiveStatus(HANDLE device, int drive);

#endif
