/* file_list.cpp - the talvid* files of a folder through FindFirstFileA. */
#include "file_list.h"

#include <windows.h>

#include "dir_rules.h"

bool ListModuleFiles(const char *folder, ModuleFileList *list, unsigned long *error)
{
    list->count = 0;
    list->tooMany = false;
    list->nameTooLong = false;
    *error = ERROR_SUCCESS;
    char pattern[MAX_PATH];
    if (JoinFolderName(pattern, sizeof pattern, folder, "talvid*.*") != 0) {
        *error = ERROR_FILENAME_EXCED_RANGE;
        return false;
    }
    WIN32_FIND_DATAA fd;
    HANDLE hFind = FindFirstFileA(pattern, &fd);
    if (hFind == INVALID_HANDLE_VALUE) {
        const DWORD status = GetLastError();
        if (status == ERROR_FILE_NOT_FOUND || status == ERROR_NO_MORE_FILES)
            return true;
        *error = status;
        return false;
    }
    do {
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsModuleFileName(fd.cFileName))
            AddModuleFile(list, fd.cFileName,
                          ((unsigned long long)fd.nFileSizeHigh << 32) | fd.nFileSizeLow);
    } while (FindNextFileA(hFind, &fd));
    FindClose(hFind);
    return true;
}
