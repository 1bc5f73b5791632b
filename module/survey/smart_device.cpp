/* smart_device.cpp - the module-wide SMART state of the survey and the
 * requests that go to an open device through the driver seam. */
#include "smart_device.h"

#include <string.h>

#include "driver/driver_seam.h"
#include "platform/platform.h"
#include "smart_request.h"

GETVERSIONINPARAMS SmartVersionInfo;
BOOL bSmartDataFound;

namespace {

/* Sends the request block (input length 32, without its data byte) with
 * controlCode and reply as the output block of replyLength bytes. */
BOOL SendSmartRequest(HANDLE device, DWORD controlCode, SENDCMDINPARAMS *request, void *reply,
                      DWORD replyLength)
{
    DWORD returned = 0;
    return DriverIoControl(device, controlCode, request, SMART_REQUEST_LENGTH, reply, replyLength,
                           &returned);
}

} // namespace

BOOL RequestSmartVersion(HANDLE device, GETVERSIONINPARAMS *reply)
{
    ZeroMemory(reply, sizeof *reply);
    DWORD returned = 0;
    return DriverIoControl(device, SMART_GET_VERSION, NULL, 0, reply, sizeof *reply, &returned);
}

BOOL ReadSmartData(HANDLE device, SENDCMDINPARAMS *request, SENDCMDOUTPARAMS *reply, int drive)
{
    BuildSmartRequest(request, SMART_READ_DATA, IsWindowsNT(), drive, SMART_SECTOR_SIZE);
    return SendSmartRequest(device, SMART_RCV_DRIVE_DATA, request, reply, sizeof *reply);
}

BOOL ReadSmartSector(HANDLE device, uint8_t feature, int drive, int isNT, SENDCMDOUTPARAMS *reply)
{
    SENDCMDINPARAMS request;
    BuildSmartRequest(&request, feature, isNT, drive, isNT ? 0 : SMART_SECTOR_SIZE);
    memset(reply, 0, sizeof *reply);
    reply->cBufferSize = isNT ? SMART_SECTOR_SIZE : 0;
    return SendSmartRequest(device, SMART_RCV_DRIVE_DATA, &request, reply, sizeof *reply);
}

BOOL RequestSmartStatus(HANDLE device, int drive, SENDCMDOUTREGS *reply)
{
    SENDCMDINPARAMS request;
    BuildSmartRequest(&request, SMART_RETURN_STATUS, IsWindowsNT(), drive, 0);
    memset(reply, 0, sizeof *reply);
    return SendSmartRequest(device, SMART_SEND_DRIVE_COMMAND, &request, reply, sizeof *reply);
}
