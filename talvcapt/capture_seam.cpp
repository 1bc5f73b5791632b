/* capture_seam.cpp - the driver seam's four calls, passed on and recorded. */
#include "capture_seam.h"

#include "driver/driver_seam.h"
#include "passed_driver.h"

namespace {

CaptureRecord *recordInto;

} // namespace

void RecordDriverCalls(CaptureRecord *record)
{
    recordInto = record;
}

HANDLE DriverCreateFile(LPCSTR name, DWORD access, DWORD share, DWORD disposition)
{
    const HANDLE device = PassedDriverCreateFile(name, access, share, disposition);
    const DWORD error = GetLastError();
    if (recordInto)
        CaptureOpen(recordInto, name, device == INVALID_HANDLE_VALUE ? 0 : (uintptr_t)device,
                    device == INVALID_HANDLE_VALUE ? error : 0);
    SetLastError(error);
    return device;
}

BOOL DriverIoControl(HANDLE device, DWORD controlCode, LPVOID in, DWORD inLength, LPVOID out,
                     DWORD outLength, LPDWORD bytesReturned)
{
    const BOOL ok =
        PassedDriverIoControl(device, controlCode, in, inLength, out, outLength, bytesReturned);
    const DWORD error = GetLastError();
    if (recordInto)
        CaptureRequest(recordInto, (uintptr_t)device, controlCode, (const uint8_t *)in, inLength,
                       (const uint8_t *)out, outLength, ok);
    SetLastError(error);
    return ok;
}

BOOL DriverCloseHandle(HANDLE device)
{
    const BOOL closed = PassedDriverCloseHandle(device);
    const DWORD error = GetLastError();
    if (recordInto)
        CaptureClose(recordInto, (uintptr_t)device);
    SetLastError(error);
    return closed;
}

BOOL DriverGetVersionEx(OSVERSIONINFOA *info)
{
    const BOOL answered = PassedDriverGetVersionEx(info);
    const DWORD error = GetLastError();
    /* The survey takes the platform id as the call leaves it, answered or not. */
    if (recordInto && info)
        CapturePlatform(recordInto, info->dwPlatformId);
    SetLastError(error);
    return answered;
}
