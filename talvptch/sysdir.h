/* sysdir.h - the three registry texts the patch installer looks for the host
 * suite's installation in, and the sizes of its working texts. Plain data:
 * no <windows.h>. */
#ifndef TALVPTCH_SYSDIR_H
#define TALVPTCH_SYSDIR_H

#include <stddef.h>

enum {
    SYSDIR_TEXT_SIZE = 128, /* each registry text, its terminator included */
    SHORT_PATH_SIZE = 260   /* the short form of the installation directory */
};

/* Filled from the registry; a field counts as present when it holds a
 * non-empty text. Declared in this order; tried in the order instdir,
 * progfiles, brindreg. */
struct SysDirRecord {
    char progfiles[SYSDIR_TEXT_SIZE]; /* first uninstall value */
    char instdir[SYSDIR_TEXT_SIZE];   /* the host suite's MainExePath */
    char brindreg[SYSDIR_TEXT_SIZE];  /* second uninstall value */
};

#endif
