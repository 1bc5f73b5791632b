/* probe_file.cpp - a probe made only as a new file: a name that is taken,
 * by a file or a link of any kind, is passed over, never opened. */
#include "probe_file.h"

#include <windows.h>

#include "dir_rules.h"
#include "work_names.h"

bool MakeProbeFile(const char *folder, char *path, unsigned long *error)
{
    *error = ERROR_FILE_EXISTS;
    for (unsigned i = 0; i < PROBE_NUMBERS; ++i) {
        char name[13];
        ProbeName(name, i);
        if (JoinFolderName(path, MAX_PATH, folder, name) != 0) {
            *error = ERROR_FILENAME_EXCED_RANGE;
            break;
        }
        HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, NULL, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                  NULL);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return true;
        }
        *error = GetLastError();
        if (*error != ERROR_FILE_EXISTS && *error != ERROR_ALREADY_EXISTS)
            break;
    }
    path[0] = '\0';
    return false;
}
