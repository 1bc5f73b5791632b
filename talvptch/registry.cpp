/* registry.cpp - the three registry values that tell where the host suite
 * is installed. The program only reads the registry, so keys are opened
 * for querying values only, which any user may do. */
#include "registry.h"

#include "registry_text.h"

SysDirRecord sysdir;

bool RegGetKeyStringValue(HKEY hMainKey, const char *szSubKey, const char *szValueName,
                          char *szBuffer, DWORD BufferSize)
{
    if (BufferSize == 0)
        return false;
    szBuffer[0] = '\0';
    HKEY hOpenedKey;
    if (RegOpenKeyExA(hMainKey, szSubKey, 0, KEY_QUERY_VALUE, &hOpenedKey) != ERROR_SUCCESS)
        return false;
    DWORD type = REG_NONE;
    DWORD size = BufferSize;
    const LONG status =
        RegQueryValueExA(hOpenedKey, szValueName, NULL, &type, (BYTE *)szBuffer, &size);
    RegCloseKey(hOpenedKey);
    /* Anything but a whole string leaves no text behind: a number or binary
     * data is not a path, and a value longer than the buffer is not read. */
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) {
        szBuffer[0] = '\0';
        return false;
    }
    return FinishRegistryText(szBuffer, BufferSize, size) == 0;
}

int RegRetriveSysDirs(void)
{
    RegGetKeyStringValue(HKEY_LOCAL_MACHINE,
                         "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Brindmoor",
                         "UninstallString", sysdir.progfiles, sizeof sysdir.progfiles);
    RegGetKeyStringValue(HKEY_LOCAL_MACHINE, "Software\\Brindmoor\\Brindmoor for Windows",
                         "MainExePath", sysdir.instdir, sizeof sysdir.instdir);
    RegGetKeyStringValue(HKEY_LOCAL_MACHINE,
                         "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Brindmor",
                         "UninstallString", sysdir.brindreg, sizeof sysdir.brindreg);
    return 0;
}
