/* file_list.h - the module's files in a folder, as the system lists them. */
#ifndef TALVPTCH_FILE_LIST_H
#define TALVPTCH_FILE_LIST_H

#include "module_files.h"

/* Fills list with the files (not folders) named talvid* in folder, with
 * their sizes. False, with the system's error in *error, when the folder
 * cannot be searched; a folder without such files gives an empty list. */
bool ListModuleFiles(const char *folder, ModuleFileList *list, unsigned long *error);

#endif
