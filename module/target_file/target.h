/* target.h - the file a file-mode run writes, as the file system
 * knows it: its full path, its identity, and the files beside it that only
 * the copy holding the turn at it touches.
 *
 * The identity is the same for every spelling of one file: its long and its
 * 8.3 name, "." and "..", letter case, and another drive letter or share
 * that reaches the same folder. It is the identity of the file's folder --
 * the volume serial number and file index, where the system can open a
 * folder (the NT family), else the folder's long full path -- and the file's
 * long name in capitals. The file's own index is not used: the file is
 * replaced by a new one at every run, and may not exist yet. */
#ifndef TALVIDRA_TARGET_H
#define TALVIDRA_TARGET_H

#include <windows.h>

enum { OUTPUT_IDENTITY_SIZE = 1024 };

struct OutputTarget {
    char fullPath[MAX_PATH];                /* where the report goes */
    char tempPath[MAX_PATH];                /* the report before it replaces fullPath */
    char asidePath[MAX_PATH];               /* the old file during a replace by renames */
    /* Both lie in fullPath's folder: spelt as fullPath spells it, or in its
     * short (8.3) form where a side file's path would not fit there. */
    char identity[OUTPUT_IDENTITY_SIZE];    /* names the turn and the files beside it */
};

/* Fills target for the file named given. profileRules: a name without a
 * folder or drive lies in the Windows folder, where the profile calls put
 * it (INI results); else in the current folder (of its drive). FALSE, with
 * the sink's failure kept, when a path does not fit MAX_PATH. */
BOOL ResolveOutputTarget(const char *given, BOOL profileRules, OutputTarget *target);

#endif
