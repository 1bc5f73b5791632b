/* smart_device.h - the SMART requests of the survey, one typed helper per
 * request: each fills its request block, sends it to the open device through
 * the driver seam with the size of its own reply block, and returns the
 * driver's success value; the driver's status bytes are not looked at. */
#ifndef TALVIDRA_SMART_DEVICE_H
#define TALVIDRA_SMART_DEVICE_H

#include <windows.h>

#include "smart_blocks.h"

extern GETVERSIONINPARAMS SmartVersionInfo; /* reply of the device opened last */
extern BOOL bSmartDataFound;                 /* SMART data obtained for the current drive */

/* SMART_GET_VERSION (no input block); reply is cleared first. */
BOOL RequestSmartVersion(HANDLE device, GETVERSIONINPARAMS *reply);

/* SMART READ DATA for the capability step: request is filled here and
 * announces the 512-byte sector on both platform families. */
BOOL ReadSmartData(HANDLE device, SENDCMDINPARAMS *request, SENDCMDOUTPARAMS *reply, int drive);

/* SMART READ THRESHOLDS or SMART READ DATA (feature) for the attribute
 * step; reply is cleared first. On Windows 9x (isNT 0) the request
 * announces the 512-byte sector; on the NT family the reply block does. */
BOOL ReadSmartSector(HANDLE device, uint8_t feature, int drive, int isNT, SENDCMDOUTPARAMS *reply);

/* SMART RETURN STATUS; reply is cleared first. */
BOOL RequestSmartStatus(HANDLE device, int drive, SENDCMDOUTREGS *reply);

#endif
