/* file_swap.h - the patch itself, all or nothing, in steps that each leave
 * a state a later run can finish or undo (leftovers.h): every kit file is
 * first copied in beside the old files under its new-copy name and checked
 * against its source (size and every byte), so the long part of the patch
 * leaves the old set whole whenever it stops; then, file by file, the old
 * file is set aside under its old-file name (or a mark says the file is new
 * to the installation) and the new copy is renamed to its place; last, the
 * old files and the marks are removed. When a step fails, the new files are
 * removed and the old ones put back. Every step prints a line before it is
 * done, and every failure a line after. */
#ifndef TALVPTCH_FILE_SWAP_H
#define TALVPTCH_FILE_SWAP_H

#include <stddef.h>

#include "outcome.h"
#include "patch_checks.h"

/* Sets up the steps of replacing the module's files in installDir by those
 * of sourceFolder (which ends in a backslash) as CheckPatch found and
 * paired them. False, after an error line, when a path does not fit. */
bool PrepareSwap(const char *sourceFolder, const char *installDir, const PatchFiles *files);

/* The steps PrepareSwap set up: five for each kit file. */
size_t SwapStepCount(void);

/* Does step index (all before it done, in order); false when it failed
 * and the patch must be undone. The last steps, the removal of what is no
 * longer needed, do not fail the patch: what they cannot remove is left. */
bool RunSwapStep(size_t index);

/* After a failed step: the new files removed and the old ones put back.
 * OUTCOME_RESTORED when every old file is back, else OUTCOME_BROKEN. */
PatchOutcome UndoSwap(void);

/* The whole patch: prints the installed module files the kit brings none
 * of (kept), prepares and runs every step, and undoes them after a failed
 * one. Gives OUTCOME_PATCHED, OUTCOME_UNCHANGED (a path does not fit),
 * OUTCOME_RESTORED or OUTCOME_BROKEN. */
PatchOutcome SwapModuleFiles(const char *sourceFolder, const char *installDir,
                             const PatchFiles *files);

#endif
