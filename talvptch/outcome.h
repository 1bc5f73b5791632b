/* outcome.h - how a patch run ended: its exit code (main.cpp prints the
 * last line that says it). */
#ifndef TALVPTCH_OUTCOME_H
#define TALVPTCH_OUTCOME_H

enum PatchOutcome {
    OUTCOME_PATCHED = 0,   /* the new files are in, each checked against the kit */
    OUTCOME_UNCHANGED = 1, /* a check refused before anything changed */
    OUTCOME_RESTORED = 2,  /* a step of the patch failed; the old files were put back */
    OUTCOME_BROKEN = 3     /* a step failed and the old files could not all be put back */
};

#endif
