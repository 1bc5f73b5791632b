/* outcome.h - how a patch run ended: its exit code and the last line that
 * says it. Plain logic: no <windows.h>; the line goes out through the
 * writer it is given (main.cpp gives ConsoleWrite). */
#ifndef TALVPTCH_OUTCOME_H
#define TALVPTCH_OUTCOME_H

#include <stddef.h>

#include "leftovers.h"

enum PatchOutcome {
    OUTCOME_PATCHED = 0,   /* the new files are in, each checked against the kit */
    OUTCOME_UNCHANGED = 1, /* a check refused before anything changed */
    OUTCOME_RESTORED = 2,  /* a step of the patch failed; the old files were put back */
    OUTCOME_BROKEN = 3,    /* a step failed and the old files could not all be put back */
    OUTCOME_NOT_CLEARED    /* what an earlier stopped patch left could not all be cleared up */
};

/* The exit code of a run that ended so: the outcome's value, and 3 for
 * OUTCOME_NOT_CLEARED. */
int ExitCodeOf(PatchOutcome outcome);

/* Takes one piece of text of the last line, "\n" for its end. */
typedef void (*TextWriter)(const char *text);

/* Writes the last line of a run through write, in pieces: "Result: " and
 * what happened; reason (for OUTCOME_UNCHANGED) says why nothing was
 * changed, files (for OUTCOME_PATCHED) how many files were copied in. When
 * left (may be NULL) holds work files found in folder at the end, the line
 * names them: "; left in <folder>: <names>" before its full stop. No piece
 * is cut, however many names the line holds. */
void PrintOutcome(TextWriter write, PatchOutcome outcome, const char *reason, size_t files,
                  const char *folder, const Leftovers *left);

#endif
