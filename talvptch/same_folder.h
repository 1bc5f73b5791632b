/* same_folder.h - whether two spellings name the same existing folder. */
#ifndef TALVPTCH_SAME_FOLDER_H
#define TALVPTCH_SAME_FOLDER_H

#include "folder_identity.h"

/* Whether folder is the program's own folder ownFolder, whatever the
 * spelling or the path that reaches it (a link, a junction, another drive
 * letter, a share): a probe file of a unique name is created in ownFolder
 * and looked for in folder, then removed whatever was found.
 * Where no file can be created in ownFolder (a read-only kit), the two are
 * compared by the one form the system gives each of them: its full path
 * (GetFullPathNameA: "." and ".." segments resolved), in short names
 * (GetShortPathNameA: a long and an 8.3 name of one folder meet; on a file
 * system without short names the full path stays as it is), in upper case
 * by the file system's rules (LCMapStringA). JudgeFolders decides. */
FolderMatch IdentifyFolder(const char *folder, const char *ownFolder);

#endif
