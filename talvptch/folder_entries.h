/* folder_entries.h - the entries of a folder whose names match a pattern,
 * as the system lists them. */
#ifndef TALVPTCH_FOLDER_ENTRIES_H
#define TALVPTCH_FOLDER_ENTRIES_H

#include <windows.h>

/* Called for each entry found, with the context given. */
typedef void (*EntryVisitor)(const WIN32_FIND_DATAA *entry, void *context);

/* Calls visit for each entry of folder that matches pattern (as
 * FindFirstFileA matches it, the 8.3 alias included). False, with the
 * system's error in *error, when the folder cannot be searched; a folder
 * without such entries calls nothing and gives true. */
bool VisitEntries(const char *folder, const char *pattern, EntryVisitor visit, void *context,
                  unsigned long *error);

#endif
