/* platform.cpp - the platform-family test and paths of files that lie in
 * the module's own folder, whatever the current directory is. */
#include "platform.h"

#include "path_rules.h"
#include "driver/driver_seam.h"

namespace {

enum { MODULE_PATH_SIZE = 300 };
char szModulePath[MODULE_PATH_SIZE];

} // namespace

int IsWindowsNT(void)
{
    OSVERSIONINFOA info;
    ZeroMemory(&info, sizeof info);
    info.dwOSVersionInfoSize = sizeof info; /* 148 */
    DriverGetVersionEx(&info);
    return info.dwPlatformId == VER_PLATFORM_WIN32_NT ? 1 : 0;
}

const char *ModulePath(HMODULE hModule, const char *fileName)
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(hModule, path, MAX_PATH);
    /* A path that cannot be read, or only cut, gives the file in the
     * current folder. */
    if (length > 0 && length < MAX_PATH)
        path[length] = '\0';
    else
        path[0] = '\0';
    JoinBesideFile(szModulePath, sizeof szModulePath, path, fileName);
    return szModulePath;
}
