/* work_names.h - the names of the files a patch works with in a folder:
 * the new copy of a module file before it is put in place, the old file set
 * aside, the mark of a module file that is new to the installation, and the
 * empty probe file. Each begins with "~TVP", which no module file (talvid*)
 * and no side file of the module ("~TV" and hexadecimal digits) begins
 * with, so a listing of the folder tells them apart; a name holds the module
 * file's own name, so a later run knows which file each one stands for.
 * Plain logic: no <windows.h>. */
#ifndef TALVPTCH_WORK_NAMES_H
#define TALVPTCH_WORK_NAMES_H

#include <stddef.h>

enum WorkRole {
    WORK_NEW,  /* "~TVPN." and the name: the kit's file, copied and checked */
    WORK_OLD,  /* "~TVPO." and the name: the installed file, set aside */
    WORK_MARK, /* "~TVPM." and the name: empty; the file of that name is new */
    WORK_PROBE /* "~TVPP", three hexadecimal digits, ".TMP": empty */
};

enum { PROBE_NUMBERS = 0x1000 }; /* the probe names there are */

/* The work name of the module file moduleName in the role (not
 * WORK_PROBE). Returns 0 with the whole name in result (resultSize bytes),
 * or 1 with result empty when it does not fit. */
int WorkName(char *result, size_t resultSize, WorkRole role, const char *moduleName);

/* The probe name of number (taken modulo PROBE_NUMBERS); result holds at
 * least 13 bytes. */
void ProbeName(char *result, unsigned number);

/* True when entry (a name in a folder, in any letter case) is a work name:
 * *role is its role and *moduleName points at the module file's name in
 * entry, or is NULL for a probe. A name of the form whose rest is not a
 * module file's name is not a work name. */
bool ParseWorkName(const char *entry, WorkRole *role, const char **moduleName);

#endif
