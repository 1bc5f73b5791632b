/* real_driver.cpp - the driver seam of the shipped program: the disk
 * driver's SMART interface and the platform family, straight from the system. */
#include "driver/driver_seam.h"

HANDLE DriverCreateFile(LPCSTR name, DWORD access, DWORD share, DWORD disposition)
{
    return CreateFileA(name, access, share, NULL, disposition, 0, NULL);
}

BOOL DriverIoControl(HANDLE device, DWORD controlCode, LPVOID in, DWORD inLength,
                     LPVOID out, DWORD outLength, LPDWORD bytesReturned)
{
    return DeviceIoControl(device, controlCode, in, inLength, out, outLength, bytesReturned, NULL);
}

BOOL DriverCloseHandle(HANDLE device)
{
    return CloseHandle(device);
}

BOOL DriverGetVersionEx(OSVERSIONINFOA *info)
{
    return GetVersionExA(info);
}
