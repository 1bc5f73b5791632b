/* patch_checks.h - what is asked before the patch changes anything: the
 * kit's files are there and readable, each folder holds at most
 * MODULE_FILES_MAX module files and no two whose names differ only in
 * letter case, no folder or other file stands where a new module file goes,
 * the installation folder takes new files, no installed file that is to be
 * replaced is read-only or held open, and the disk has room for the new
 * files beside the old ones. Each check that refuses prints its error text,
 * ending in the prompt for a key, and gives the reason for the last line. */
#ifndef TALVPTCH_PATCH_CHECKS_H
#define TALVPTCH_PATCH_CHECKS_H

#include "module_files.h"

struct PatchFiles {
    ModuleFileList kit;          /* in the program's own folder */
    ModuleFileList installation; /* in the installation folder */
    PatchPlan plan;
};

/* Lists and checks the files for a patch from sourceFolder (ending in a
 * backslash) into installDir. True when the patch may start; otherwise
 * *reason says why not. */
bool CheckPatch(const char *sourceFolder, const char *installDir, PatchFiles *files,
                const char **reason);

#endif
