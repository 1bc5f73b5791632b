/* path_guard.h - the guard on the two folders a patch works in: the
 * program's own folder P (the source of the new files) and the short form
 * S of the installation directory. Plain logic: no <windows.h>.
 *
 * Earlier versions handed both to the command interpreter; a folder that
 * could not stand between its double quotes (a double quote, a percent
 * sign, a line break) was refused, and still is: such a name is not one an
 * installation is given, and the lines the patch prints must show each
 * path as one line. */
#ifndef TALVPTCH_PATH_GUARD_H
#define TALVPTCH_PATH_GUARD_H

/* True when text is not empty and holds no double quote, no percent sign
 * and no control character. */
bool IsSafePath(const char *text);

/* The guard on both folders, tested before the patch looks at either. */
bool PatchPathsUsable(const char *sourceFolder, const char *shortDir);

#endif
