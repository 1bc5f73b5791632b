/* dir_rules.h - how the patch installer turns a path or a registry value
 * into a folder: the program's own folder, the folder of a path, the
 * uninstall rule, and the path the short-name fallback builds. Plain logic:
 * no <windows.h>.
 *
 * Every function writes a terminated text into result (resultSize bytes)
 * and returns 0 when it wrote the whole answer; it returns 1, leaving result
 * empty, when the input gives no answer (no backslash) or the answer does
 * not fit. Nothing is ever cut. */
#ifndef TALVPTCH_DIR_RULES_H
#define TALVPTCH_DIR_RULES_H

#include <stddef.h>

/* The first length characters of text, terminated. */
int CopyWholeText(char *result, size_t resultSize, const char *text, size_t length);

/* folder, a backslash unless folder ends in one, and name. */
int JoinFolderName(char *result, size_t resultSize, const char *folder, const char *name);

/* The path up to and including its last backslash. */
int ProgramFolder(char *result, size_t resultSize, const char *path);

/* The path up to, not including, its last backslash. */
int FolderOfPath(char *result, size_t resultSize, const char *path);

/* Uninstall rule: the folder of the value (as FolderOfPath); when that text
 * holds a blank, the part after its first blank, else the whole text. */
int UninstallDirectory(char *result, size_t resultSize, const char *value);

/* The short-name fallback: the folder of dirPath with its last backslash,
 * followed by the directory entry's alternate (8.3) name, or by its own
 * name when it has no alternate name. dirPath must hold a backslash. */
int JoinEntryPath(char *result, size_t resultSize, const char *dirPath,
                  const char *alternateName, const char *fileName);

#endif
