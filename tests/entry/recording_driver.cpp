// recording_driver.cpp - the recording driver seam (see recording_driver.h).
#include "recording_driver.h"

#include "driver/driver_seam.h"

RecordingDriver recordingDriver;

HANDLE DriverCreateFile(LPCSTR, DWORD, DWORD, DWORD)
{
    const UINT mode = SetErrorMode(0);
    SetErrorMode(mode);
    recordingDriver.errorModesAtOpen.push_back(mode);
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
}

BOOL DriverIoControl(HANDLE, DWORD, LPVOID, DWORD, LPVOID, DWORD, LPDWORD)
{
    return FALSE;
}

BOOL DriverCloseHandle(HANDLE)
{
    return FALSE;
}

BOOL DriverGetVersionEx(OSVERSIONINFOA *info)
{
    info->dwPlatformId = recordingDriver.platformId;
    return TRUE;
}
