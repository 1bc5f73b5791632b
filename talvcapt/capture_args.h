/* capture_args.h - the capture program's command line:
 *
 *   TALVCAPT.EXE            writes TVCAPTUR.INI in the current folder
 *   TALVCAPT.EXE <file>     writes the file (in double quotes when its name
 *                           holds a blank); a name without a folder lies in
 *                           the current folder
 *   TALVCAPT.EXE /?         shows the usage (also -?)
 *
 * Refused, with the reason: more than one argument, an empty name, a quote
 * left open or inside a name, a name longer than CAPTURE_FILE_SIZE - 1
 * characters, a wildcard (* or ?), a colon other than after a drive letter
 * (no stream of another file), a device name (\\.\...), and any other word
 * that starts with / or - (an option the program does not know; a file of
 * such a name is written as .\-name). Plain logic, no Windows calls. */
#ifndef TALVCAPT_CAPTURE_ARGS_H
#define TALVCAPT_CAPTURE_ARGS_H

#include <stddef.h>

enum { CAPTURE_FILE_SIZE = 260 };

/* The file written without an argument. */
extern const char kDefaultCaptureFile[];

enum CaptureArgsKind { CAPTURE_ARGS_FILE, CAPTURE_ARGS_USAGE, CAPTURE_ARGS_BAD };

struct CaptureArgs {
    CaptureArgsKind kind;
    char file[CAPTURE_FILE_SIZE]; /* CAPTURE_ARGS_FILE: the name as given */
    const char *problem;          /* CAPTURE_ARGS_BAD: why, a short text */
};

/* tail: the command line without the program's name (CommandLineTail). */
void ParseCaptureArgs(const char *tail, CaptureArgs *args);

#endif
