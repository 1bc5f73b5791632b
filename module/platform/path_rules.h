/* path_rules.h - where the folder part of a Windows path ends. Plain logic. */
#ifndef TALVIDRA_PATH_RULES_H
#define TALVIDRA_PATH_RULES_H

#include <stddef.h>

/* Length of the folder of path including its last backslash; 0 when the
 * path holds no backslash (the file then lies in the current folder). */
size_t FolderPrefixLength(const char *path);

/* Whether the name holds neither a folder nor a drive: no backslash, no
 * slash, and not the drive form "C:r5.ini" (a character and a colon first),
 * which names a file in the current folder of that drive. Only such a name
 * is one the profile calls look up in the Windows folder. */
int IsBareFileName(const char *name);

/* Writes the first folderLength characters of path followed by fileName
 * into result (resultSize bytes, always terminated). Returns 0 when all of
 * it fit, 1 when the result was cut. */
int JoinFolderAndFile(char *result, size_t resultSize, const char *path, size_t folderLength,
                      const char *fileName);

/* The path of fileName in the folder of the file at path: that folder with
 * its backslash, or ".\" when path holds no backslash (an empty path: the
 * file's path could not be read). The current folder is named explicitly
 * because a bare file name is not always taken from there: the profile
 * calls look a bare name up in the Windows folder. Returns as
 * JoinFolderAndFile. */
int JoinBesideFile(char *result, size_t resultSize, const char *path, const char *fileName);

#endif
