/* output_lock_name.h - the name of the lock that lets one copy of the module
 * at a time write a given output file.
 *
 * Copies that write the same file must arrive at the same name, so the name
 * is made from the file's full path, case-folded by the caller (the file
 * system ignores letter case). A kernel object name may hold any character
 * but the backslash and at most MAX_PATH characters: backslashes become
 * slashes, and a path too long to fit whole is named by a hash of the whole
 * path followed by as much of its end as fits. Two paths that meet in one
 * name only make their copies wait for each other. Plain logic: no
 * <windows.h>. */
#ifndef TALVIDRA_OUTPUT_LOCK_NAME_H
#define TALVIDRA_OUTPUT_LOCK_NAME_H

/* Terminator included; the name is at most 259 characters. */
enum { OUTPUT_LOCK_NAME_SIZE = 260 };

/* name receives OUTPUT_LOCK_NAME_SIZE bytes. */
void OutputLockName(const char *foldedFullPath, char *name);

#endif
