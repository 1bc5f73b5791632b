/* leftovers.h - the files an earlier run of the patch left in the
 * installation folder when it was stopped (killed, or the machine went
 * down), and what this run makes of them. Plain logic: no <windows.h>; the
 * folder is listed by leftover_scan.h and the files handled by
 * work_files.h.
 *
 * A run takes a file of a work name (work_names.h) as its own only when it
 * is what a run makes: a plain file, not a folder and not a link of any
 * kind, with the owner the run's own new files get, and empty where a run
 * leaves it empty. A name anyone may make in the folder is so never one
 * that makes the patch delete or put in place a file it did not make.
 *
 * Until the last new file is in place, the old set is the installation: a
 * new copy left over ("~TVPN.") says the earlier patch had not put every new
 * file in place, so the old files are put back. Without one, every new file
 * was in place, and only the old files and marks are removed. */
#ifndef TALVPTCH_LEFTOVERS_H
#define TALVPTCH_LEFTOVERS_H

#include <stddef.h>

#include "module_files.h"
#include "work_names.h"

/* What the system says of a file of a work name. */
struct FileFacts {
    bool folder;
    bool reparsePoint;       /* a symbolic link, a junction, a mount point */
    unsigned long links;     /* the names of the file (hard links); 0 when not known */
    unsigned long long size; /* bytes */
    bool ownerKnown;         /* the file system gave its owner */
    bool sameOwner;          /* that owner is the one a file made now gets */
};

/* True when the file can be one this program made in the role.
 * probeOwnerKnown: a file made now got an owner the system gives (a file
 * system without owners, or Windows 95, gives none for either). */
bool IsOwnWorkFile(const FileFacts *facts, WorkRole role, bool probeOwnerKnown);

struct Leftover {
    char entry[MODULE_NAME_SIZE]; /* a work name, as it stands in the folder */
    bool own;                     /* IsOwnWorkFile said so */
};

enum {
    /* Three work names for each file of a kit, and probes: more than any
     * one run leaves. */
    LEFTOVERS_MAX = 3 * MODULE_FILES_MAX + 8
};

/* In the order of the entries' names (CompareFileNames). */
struct Leftovers {
    Leftover items[LEFTOVERS_MAX];
    size_t count;
    bool tooMany; /* more than LEFTOVERS_MAX, or an entry too long: the others left out */
};

/* Adds an entry of a work name, or marks the list as having too many. */
void AddLeftover(Leftovers *found, const char *entry, bool own);

/* A module file's work files as an earlier run left them: its new copy,
 * its old file set aside, its mark. name is the module file's. */
struct WorkFile {
    char name[MODULE_NAME_SIZE];
    bool hasNew;
    bool hasOld;
    bool hasMark;
};

/* In the order of the names (CompareFileNames). */
struct WorkFiles {
    WorkFile files[MODULE_FILES_MAX];
    size_t count;
};

enum Recovery {
    RECOVERY_NONE,    /* nothing left */
    RECOVERY_UNDO,    /* put the old files back, then remove the rest */
    RECOVERY_FINISH,  /* every new file was in place: remove the rest */
    RECOVERY_FOREIGN, /* a file of a work name that this program did not make */
    RECOVERY_TOO_MANY /* more files of work names than a run leaves */
};

/* What to do with found; fills work with the module files' work files.
 * RECOVERY_FOREIGN gives in *foreign the index of the first entry that is
 * not the program's own: one that fails IsOwnWorkFile, or a second work
 * file of a role for one module file, or a mark beside an old file (a run
 * makes one of the two). Nothing is to be touched then. */
Recovery ChooseRecovery(const Leftovers *found, WorkFiles *work, size_t *foreign);

#endif
