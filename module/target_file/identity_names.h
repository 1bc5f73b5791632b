/* identity_names.h - the name of the lock that lets one copy of the module
 * at a time write a given output file, and the names of the files beside it
 * that only the holder of that lock touches.
 *
 * Copies that write the same file must arrive at the same name, so the name
 * is made from the file's identity (target.h), the same for every
 * spelling of the file. A kernel object name may hold any character
 * but the backslash and at most MAX_PATH characters: backslashes become
 * slashes, and a path too long to fit whole is named by a hash of the whole
 * path followed by as much of its end as fits. Two paths that meet in one
 * name only make their copies wait for each other. Plain logic: no
 * <windows.h>. */
#ifndef TALVIDRA_IDENTITY_NAMES_H
#define TALVIDRA_IDENTITY_NAMES_H

/* Terminator included; the name is at most 259 characters. */
enum { OUTPUT_LOCK_NAME_SIZE = 260 };

/* name receives OUTPUT_LOCK_NAME_SIZE bytes. */
void OutputLockName(const char *identity, char *name);

/* "~TV", 16 hexadecimal digits of a hash of the identity, and the suffix
 * (at most 4 characters, e.g. ".TMP"): one name per output file and
 * purpose, in the output file's own folder. */
enum { OUTPUT_SIDE_NAME_SIZE = 24 };

/* name receives OUTPUT_SIDE_NAME_SIZE bytes. */
void OutputSideName(const char *identity, const char *suffix, char *name);

#endif
