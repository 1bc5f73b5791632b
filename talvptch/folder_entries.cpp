/* folder_entries.cpp - FindFirstFileA and FindNextFileA. */
#include "folder_entries.h"

#include "dir_rules.h"

bool VisitEntries(const char *folder, const char *pattern, EntryVisitor visit, void *context,
                  unsigned long *error)
{
    *error = ERROR_SUCCESS;
    char search[MAX_PATH];
    if (JoinFolderName(search, sizeof search, folder, pattern) != 0) {
        *error = ERROR_FILENAME_EXCED_RANGE;
        return false;
    }
    WIN32_FIND_DATAA fd;
    HANDLE hFind = FindFirstFileA(search, &fd);
    if (hFind == INVALID_HANDLE_VALUE) {
        const DWORD status = GetLastError();
        if (status == ERROR_FILE_NOT_FOUND || status == ERROR_NO_MORE_FILES)
            return true;
        *error = status;
        return false;
    }
    do {
        visit(&fd, context);
    } while (FindNextFileA(hFind, &fd));
    FindClose(hFind);
    return true;
}
