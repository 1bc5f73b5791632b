/* location.h - choosing the host suite's installation directory from the
 * three registry texts. Plain logic: no <windows.h>. */
#ifndef TALVPTCH_LOCATION_H
#define TALVPTCH_LOCATION_H

#include <stddef.h>

#include "sysdir.h"

enum LocationSource {
    LOCATION_NONE,
    LOCATION_MAIN_EXE,   /* instdir, the folder of MainExePath */
    LOCATION_UNINSTALL,  /* progfiles or brindreg, by the uninstall rule */
};

struct Location {
    LocationSource source;
    const char *value;                /* the registry text chosen, in dirs */
    char directory[SYSDIR_TEXT_SIZE]; /* the directory derived from it */
};

/* Tries instdir, then progfiles, then brindreg. A text counts when it is
 * not empty and gives a directory: one without any backslash gives none
 * and is passed over like an absent one. */
Location ChooseLocation(const SysDirRecord *dirs);

#endif
