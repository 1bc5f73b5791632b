/* capabilities.h - the per-drive capability step of the survey. */
#ifndef TALVIDRA_CAPABILITIES_H
#define TALVIDRA_CAPABILITIES_H

#include <windows.h>

void ReportCapabilities(HANDLE device, int drive);

#endif
