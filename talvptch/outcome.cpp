/* outcome.cpp - the last line of a patch run. */
#include "outcome.h"

#include <stdio.h>

void PrintOutcome(PatchOutcome outcome, const char *reason, size_t files)
{
    switch (outcome) {
    case OUTCOME_PATCHED:
        printf("Result: installation patched, %u module file%s copied in.\n", (unsigned)files,
               files == 1 ? "" : "s");
        break;
    case OUTCOME_UNCHANGED:
        printf("Result: installation left unchanged: %s.\n", reason);
        break;
    case OUTCOME_RESTORED:
        fputs("Result: the patch failed and the old files were put back: installation unchanged.\n",
              stdout);
        break;
    case OUTCOME_BROKEN:
        fputs("Result: the patch failed and the old files could not all be put back:"
              " see the lines above.\n",
              stdout);
        break;
    }
    fflush(stdout);
}
