/* driver_seam.h - the few system calls that reach the disk driver and the
 * platform family. The module links either the real calls or the simulated
 * SMART driver behind these names; module code calls only these. */
#ifndef TALVIDRA_DRIVER_SEAM_H
#define TALVIDRA_DRIVER_SEAM_H

#include <windows.h>

HANDLE DriverCreateFile(LPCSTR name, DWORD access, DWORD share, DWORD disposition);
BOOL DriverIoControl(HANDLE device, DWORD controlCode, LPVOID in, DWORD inLength,
                     LPVOID out, DWORD outLength, LPDWORD bytesReturned);
BOOL DriverCloseHandle(HANDLE device);
BOOL DriverGetVersionEx(OSVERSIONINFOA *info);

#endif
