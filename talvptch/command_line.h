/* command_line.h - the two command lines the patch installer hands to the
 * command interpreter, and the guard on the paths that go into them. Plain
 * logic: no <windows.h>.
 *
 * With P the program's own folder (ending in a backslash) and S the short
 * form of the installation directory:
 *   del "S\talvid*.*"
 *   copy "Ptalvid*.*" "S\"
 * The copy names its destination as the folder itself (S and a backslash):
 * every interpreter copies each file into it under its own name, while a
 * wildcard destination ("S\*.*") is taken by some (Wine's among them) as
 * one file name to join the sources into, and the copy fails.
 * Every path stands between double quotes, so blanks and the interpreter's
 * other special characters in it are taken literally; a double quote would
 * end the quoting and a percent sign would expand an environment variable,
 * so a path holding either is never put into a command. */
#ifndef TALVPTCH_COMMAND_LINE_H
#define TALVPTCH_COMMAND_LINE_H

#include <stddef.h>

#include "sysdir.h"

enum {
    /* The longest command: the copy command with a 127-character P and a
     * 259-character S, its terminator included. */
    PATCH_COMMAND_SIZE = sizeof("copy \"") - 1 + (SYSDIR_TEXT_SIZE - 1) + sizeof("talvid*.*\" \"") - 1 +
                         (SHORT_PATH_SIZE - 1) + sizeof("\\\"") - 1 + 1
};

/* True when text may stand in a command line: it is not empty and holds no
 * double quote, no percent sign and no control character (a line break
 * would end the command early). */
bool IsCommandSafe(const char *text);

/* The guard on both paths, tested before either command is built. */
bool PatchPathsUsable(const char *sourceFolder, const char *shortDir);

/* Each builder writes its whole command into command (commandSize bytes)
 * and returns 0, or returns 1 with command empty when a path fails
 * IsCommandSafe or the command does not fit. */
int BuildDeleteCommand(char *command, size_t commandSize, const char *shortDir);
int BuildCopyCommand(char *command, size_t commandSize, const char *sourceFolder,
                     const char *shortDir);

#endif
