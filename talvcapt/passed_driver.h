/* passed_driver.h - the driver seam's calls under the names the capture
 * program links them by: the real or the simulated driver's own sources
 * (realdriver/, simdriver/), compiled once more with their four functions
 * renamed so (talvcapt/CMakeLists.txt). The capture's own seam
 * (capture_seam.cpp) passes every call of the module's survey on to them. */
#ifndef TALVCAPT_PASSED_DRIVER_H
#define TALVCAPT_PASSED_DRIVER_H

#include <windows.h>

HANDLE PassedDriverCreateFile(LPCSTR name, DWORD access, DWORD share, DWORD disposition);
BOOL PassedDriverIoControl(HANDLE device, DWORD controlCode, LPVOID in, DWORD inLength,
                           LPVOID out, DWORD outLength, LPDWORD bytesReturned);
BOOL PassedDriverCloseHandle(HANDLE device);
BOOL PassedDriverGetVersionEx(OSVERSIONINFOA *info);

#endif
