/* file_list.cpp - the talvid* files of a folder. */
#include "file_list.h"

#include <windows.h>

#include "folder_entries.h"

namespace {

void AddIfModuleFile(const WIN32_FIND_DATAA *fd, void *context)
{
    if (!(fd->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsModuleFileName(fd->cFileName))
        AddModuleFile((ModuleFileList *)context, fd->cFileName,
                      ((unsigned long long)fd->nFileSizeHigh << 32) | fd->nFileSizeLow);
}

} // namespace

bool ListModuleFiles(const char *folder, ModuleFileList *list, unsigned long *error)
{
    list->count = 0;
    list->tooMany = false;
    list->nameTooLong = false;
    return VisitEntries(folder, "talvid*.*", AddIfModuleFile, list, error);
}
