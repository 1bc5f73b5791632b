/* short_path.cpp - GetShortPathNameA with a directory lookup where the
 * file system does not support short names. */
#include "short_path.h"

#include <string.h>
#include <windows.h>

#include "dir_rules.h"

namespace {

/* The directory's own entry, named by its parent folder as given and the
 * entry's 8.3 name (its long name when it has none). A path with a wildcard
 * could match some other entry, so it is not looked up. */
bool LookUpDirectory(const char *pszFileName, char *szShortFileName, size_t shortSize)
{
    if (strpbrk(pszFileName, "*?"))
        return false;
    WIN32_FIND_DATAA fd;
    HANDLE hFind = FindFirstFileA(pszFileName, &fd);
    if (hFind == INVALID_HANDLE_VALUE)
        return false;
    FindClose(hFind);
    if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    return JoinEntryPath(szShortFileName, shortSize, pszFileName, fd.cAlternateFileName,
                         fd.cFileName) == 0;
}

} // namespace

bool FindShortPath(const char *pszFileName, char *szShortFileName, size_t shortSize)
{
    szShortFileName[0] = '\0';
    const DWORD cchShortNameLength = GetShortPathNameA(pszFileName, szShortFileName, (DWORD)shortSize);
    if (cchShortNameLength != 0 && cchShortNameLength < shortSize)
        return true;
    szShortFileName[0] = '\0';
    if (cchShortNameLength == 0 && GetLastError() == ERROR_NOT_SUPPORTED)
        return LookUpDirectory(pszFileName, szShortFileName, shortSize);
    return false;
}
