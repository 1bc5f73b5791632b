/* short_path.h - the short (8.3) form of the installation directory. */
#ifndef TALVPTCH_SHORT_PATH_H
#define TALVPTCH_SHORT_PATH_H

#include <stddef.h>

/* Writes the short form of the existing directory pszFileName into
 * szShortFileName (shortSize bytes). Where the file system has no short
 * names (ERROR_NOT_SUPPORTED), the directory is looked up instead and named
 * by its folder and its entry's alternate name. True when the whole short
 * form was written. */
bool FindShortPath(const char *pszFileName, char *szShortFileName, size_t shortSize);

#endif
