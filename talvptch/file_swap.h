/* file_swap.h - the patch itself, all or nothing: the installed files the
 * kit replaces are set aside under names of their own in the installation
 * folder, the kit's files are copied in and each is checked against its
 * source (size and every byte), and only then are the old ones removed. On
 * any failure the new files are removed and the old ones put back. Every
 * step prints a line before it is done, and every failure a line after. */
#ifndef TALVPTCH_FILE_SWAP_H
#define TALVPTCH_FILE_SWAP_H

#include "outcome.h"
#include "patch_checks.h"

/* Replaces the module's files in installDir by those of sourceFolder (which
 * ends in a backslash) as CheckPatch found and paired them. Gives
 * OUTCOME_PATCHED, OUTCOME_RESTORED or OUTCOME_BROKEN. */
PatchOutcome SwapModuleFiles(const char *sourceFolder, const char *installDir,
                             const PatchFiles *files);

#endif
