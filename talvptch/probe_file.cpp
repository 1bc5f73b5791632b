/* probe_file.cpp - GetTempFileNameA, with the file looked for afterwards:
 * some systems (Wine among them) answer with a name even when the file
 * could not be made, on a read-only disk for one. */
#include "probe_file.h"

#include <windows.h>

bool MakeProbeFile(const char *folder, char *path, unsigned long *error)
{
    path[0] = '\0';
    const UINT unique = GetTempFileNameA(folder, "TVP", 0, path);
    *error = GetLastError();
    if (unique == 0) {
        path[0] = '\0';
        return false;
    }
    if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) {
        if (*error == ERROR_SUCCESS)
            *error = GetLastError();
        path[0] = '\0';
        return false;
    }
    return true;
}
