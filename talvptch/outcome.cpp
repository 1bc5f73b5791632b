/* outcome.cpp - the last line of a patch run. */
#include "outcome.h"

#include <stdio.h>

namespace {

void PrintLeft(const char *folder, const Leftovers *left)
{
    if (!left || left->count == 0)
        return;
    printf("; left in %s: ", folder);
    for (size_t i = 0; i < left->count; ++i)
        printf("%s%s", i ? ", " : "", left->items[i].entry);
    if (left->tooMany)
        fputs(", and more", stdout);
}

} // namespace

int ExitCodeOf(PatchOutcome outcome)
{
    return outcome == OUTCOME_NOT_CLEARED ? OUTCOME_BROKEN : outcome;
}

void PrintOutcome(PatchOutcome outcome, const char *reason, size_t files, const char *folder,
                  const Leftovers *left)
{
    switch (outcome) {
    case OUTCOME_PATCHED:
        printf("Result: installation patched, %u module file%s copied in", (unsigned)files,
               files == 1 ? "" : "s");
        break;
    case OUTCOME_UNCHANGED:
        printf("Result: installation left unchanged: %s", reason);
        break;
    case OUTCOME_RESTORED:
        fputs("Result: the patch failed and the old files were put back: installation unchanged",
              stdout);
        break;
    case OUTCOME_BROKEN:
        fputs("Result: the patch failed and the old files could not all be put back:"
              " see the lines above",
              stdout);
        break;
    case OUTCOME_NOT_CLEARED:
        fputs("Result: what an earlier patch that was stopped left could not all be cleared up:"
              " see the lines above",
              stdout);
        break;
    }
    PrintLeft(folder, left);
    fputs(".\n", stdout);
    fflush(stdout);
}
