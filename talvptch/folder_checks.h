/* folder_checks.h - what the patch asks of the installation directory
 * before it runs a command there: an absolute path, and not the program's
 * own folder (the delete would remove the very files the copy is to bring
 * in). Plain logic: no <windows.h>; the system resolves the two folders
 * (same_folder.h) and these rules judge the texts.
 *
 * Folders are texts as the installer holds them: without a trailing
 * backslash as the rules of dir_rules.h give them (the commands add one),
 * or with one (the program's own folder). */
#ifndef TALVPTCH_FOLDER_CHECKS_H
#define TALVPTCH_FOLDER_CHECKS_H

#include <stddef.h>

/* folder without a leading "\\?\" or "\\.\" (the namespace prefixes
 * that hand a path to the system as it stands): "\\?\C:\DIAG" gives
 * "C:\DIAG" and "\\?\UNC\server\share" gives "\\server\share" ("UNC" in
 * any letter case); a text without a prefix is copied as it is. Whatever
 * follows a prefix is then judged by the rules below like any folder, so
 * "\\?\Volume{...}" is not an absolute folder. Returns 0 with the whole
 * text in result (resultSize bytes), or 1 with result empty when it does
 * not fit. */
int WithoutNamespacePrefix(char *result, size_t resultSize, const char *folder);

/* True when folder names one place whatever the current folder and drive
 * are: a drive letter and a colon, then a backslash or nothing more (the
 * folder rule gives "C:" for C:\MAIN.EXE, the root the commands name as
 * "C:\"); or a UNC path, two backslashes, a server name, a backslash and a
 * share name. A relative "inst", a drive-relative "C:inst" and a rooted
 * "\inst" are not absolute. Only the backslash separates, as in the folder
 * rules. */
bool IsAbsoluteFolder(const char *folder);

/* folder with one backslash after it, the form in which the system is asked
 * for its full path ("C:" alone would name the current folder of drive C).
 * Returns 0 with the whole text in result (resultSize bytes), or 1 with
 * result empty when folder is empty or the text does not fit. */
int FolderWithBackslash(char *result, size_t resultSize, const char *folder);

/* The root of an absolute folder as the free-space query wants it: "C:\"
 * for "C:" or "C:\DIAG", "\\server\share\" for "\\server\share\DIAG".
 * Returns 0 with the whole text in result (resultSize bytes), or 1 with
 * result empty when folder is not absolute or the root does not fit. */
int FolderRoot(char *result, size_t resultSize, const char *folder);

/* True when the two texts are equal once the backslashes at their ends are
 * left out. The texts are full paths that the system has already put in
 * one form (short names, upper case), so equal texts name one folder. */
bool SameFolderText(const char *first, const char *second);

#endif
