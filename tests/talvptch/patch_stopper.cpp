// patch_stopper.cpp - the patch of TALVPTCH.EXE stopped after a chosen
// number of its steps, as a kill at that moment stops it: the program test
// runs this on an installation, then the program itself, which finds what
// the stopped patch left. The checks and the steps are the program's own
// (talvptch_win); only the order to stop is this file's.
//   PATCHSTOP.EXE <kit folder, with its backslash> <installation folder> <steps>
// Ends with 99 when it stopped before the last step, 0 when it did them
// all, 2 to 5 when it could not start the patch.
#include <stdlib.h>
#include <windows.h>

#include "file_swap.h"
#include "patch_checks.h"

namespace {

PatchFiles g_files;

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    const char *reason = "";
    if (!CheckPatch(argv[1], argv[2], &g_files, &reason))
        return 3;
    if (!PrepareSwap(argv[1], argv[2], &g_files))
        return 4;
    const size_t stop = strtoul(argv[3], NULL, 10);
    const size_t steps = SwapStepCount();
    for (size_t i = 0; i < steps && i < stop; ++i) {
        if (!RunSwapStep(i))
            return 5;
    }
    if (stop < steps)
        TerminateProcess(GetCurrentProcess(), 99);
    return 0;
}
