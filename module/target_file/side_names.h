/* side_names.h - the names beside an output file that only the module uses
 * (identity_names.h: "~TV", a hash, ".TMP" or ".OLD"), and what may stand
 * under them when a run starts: a file an earlier run left, or something
 * anyone who may write the folder planted there, a second name (hard link)
 * or a symbolic link of a file elsewhere among them. The module never
 * writes, moves or deletes through such a name: Wine's file calls act on
 * the file a symbolic link names, its rename and delete included, and only
 * a rename onto the name replaces the link itself. */
#ifndef TALVIDRA_SIDE_NAMES_H
#define TALVIDRA_SIDE_NAMES_H

#include <windows.h>

/* The folder lists the name (Wine does not list a symbolic link into a
 * folder that is gone). */
BOOL SideNameTaken(const char *path);
/* The name reaches an entry under that very name: not a symbolic link to
 * another name. Where the system cannot tell a file's final name
 * (GetFinalPathNameByHandleA, from Windows Vista on) it has no symbolic
 * links of files, and every name reaches itself. FALSE when the name
 * reaches nothing (a link whose file is gone). */
BOOL SideNameReachesItself(const char *path);
/* A plain file of its own: reaches itself, is no folder, and has no second
 * name. */
BOOL SideNameIsOwnFile(const char *path);
/* Removes what stands under the name, never what it names: deleted where
 * it reaches itself (a hard link loses only this name), else replaced by a
 * new empty file of the module's own by a rename onto it, which is then
 * deleted. TRUE when the name is gone. */
BOOL RemoveSideName(const char *path);

#endif
