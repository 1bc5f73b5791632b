/* smart_device.cpp - the module-wide SMART state of the survey and the
 * requests that go to an open device through the driver seam. */
#include "smart_device.h"

#include "driver_seam.h"
#include "smart_request.h"
#include "strings/platform.h"
#include "survey.h"

GETVERSIONINPARAMS SmartVersionInfo;
BOOL bSmartDataFound;

BOOL SendSmartRequest(HANDLE device, DWORD controlCode, SENDCMDINPARAMS *request, void *reply,
                      DWORD replyLength)
{
    DWORD returned = 0;
    return DriverIoControl(device, controlCode, request, SMART_REQUEST_LENGTH, reply, replyLength,
                           &returned);
}

BOOL ReadSmartData(HANDLE device, SENDCMDINPARAMS *request, SENDCMDOUTPARAMS *reply, int drive)
{
    BuildSmartRequest(request, SMART_READ_DATA, IsWindowsNT(), drive, SMART_SECTOR_SIZE);
    return SendSmartRequest(device, SMART_RCV_DRIVE_DATA, request, reply, sizeof *reply);
}
