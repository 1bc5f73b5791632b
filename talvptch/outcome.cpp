/* outcome.cpp - the last line of a patch run. */
#include "outcome.h"

#include <stdio.h>

namespace {

void PrintLeft(TextWriter write, const char *folder, const Leftovers *left)
{
    if (!left || left->count == 0)
        return;
    write("; left in ");
    write(folder);
    write(": ");
    for (size_t i = 0; i < left->count; ++i) {
        if (i)
            write(", ");
        write(left->items[i].entry);
    }
    if (left->tooMany)
        write(", and more");
}

} // namespace

int ExitCodeOf(PatchOutcome outcome)
{
    return outcome == OUTCOME_NOT_CLEARED ? OUTCOME_BROKEN : outcome;
}

void PrintOutcome(TextWriter write, PatchOutcome outcome, const char *reason, size_t files,
                  const char *folder, const Leftovers *left)
{
    switch (outcome) {
    case OUTCOME_PATCHED: {
        /* The words with a count of ten digits take 63 characters. */
        char words[80];
        snprintf(words, sizeof words, "Result: installation patched, %u module file%s copied in",
                 (unsigned)files, files == 1 ? "" : "s");
        write(words);
        break;
    }
    case OUTCOME_UNCHANGED:
        write("Result: installation left unchanged: ");
        write(reason);
        break;
    case OUTCOME_RESTORED:
        write("Result: the patch failed and the old files were put back: installation unchanged");
        break;
    case OUTCOME_BROKEN:
        write("Result: the patch failed and the old files could not all be put back:"
              " see the lines above");
        break;
    case OUTCOME_NOT_CLEARED:
        write("Result: what an earlier patch that was stopped left could not all be cleared up:"
              " see the lines above");
        break;
    }
    PrintLeft(write, folder, left);
    write(".\n");
}
