/* earlier_run.cpp - a folder is listed for work names; where there are
 * some, a probe file made there now gives the owner a file of this program
 * gets, and the folder is listed again against it. */
#include "earlier_run.h"

#include <windows.h>

#include "check_messages.h"
#include "console.h"
#include "dir_rules.h"
#include "leftover_scan.h"
#include "probe_file.h"
#include "work_files.h"

namespace {

/* Kept out of the stack: some 27 KB and 9 KB. */
Leftovers g_found;
WorkFiles g_work;

const char kUndoLine[] = "An earlier patch was stopped before its new files were all in place:"
                         " putting the old files back.\n";
const char kFinishLine[] = "An earlier run of this program was stopped: removing the files it"
                           " left.\n";

/* Lists folder's work files judged against the owner of a probe made
 * there now, after a first listing found some. False with the system's
 * error when a listing or the probe fails; true with an empty list when
 * there are none. */
bool FindLeftovers(const char *folder, unsigned long *error, bool *probeMade)
{
    *probeMade = true;
    if (!ScanLeftovers(folder, NULL, &g_found, error))
        return false;
    if (g_found.count == 0 && !g_found.tooMany)
        return true;
    char probe[MAX_PATH];
    if (!MakeProbeFile(folder, probe, error)) {
        *probeMade = false;
        return false;
    }
    FileOwner owner;
    ReadFileOwner(probe, &owner);
    DeleteFileA(probe);
    return ScanLeftovers(folder, &owner, &g_found, error);
}

bool IsOwnProbe(const Leftover *item)
{
    WorkRole role;
    const char *name;
    return item->own && ParseWorkName(item->entry, &role, &name) && role == WORK_PROBE;
}

/* Removes the probes of found in folder; false when one stays. */
bool RemoveProbes(const char *folder)
{
    bool done = true;
    for (size_t i = 0; i < g_found.count; ++i) {
        char path[MAX_PATH];
        if (!IsOwnProbe(&g_found.items[i]))
            continue;
        if (JoinFolderName(path, sizeof path, folder, g_found.items[i].entry) != 0 ||
            !RemoveWorkFile(path))
            done = false;
    }
    return done;
}

} // namespace

EarlierRun ClearEarlierRun(const char *installDir, const char **reason)
{
    unsigned long error = ERROR_SUCCESS;
    bool probeMade = true;
    if (!FindLeftovers(installDir, &error, &probeMade)) {
        if (probeMade) {
            *reason = "the Brindmoor directory cannot be listed";
            PrintNotListed(installDir, error);
        } else {
            *reason = "the Brindmoor directory cannot be written to";
            PrintNotWritable(installDir, error);
        }
        return EARLIER_RUN_REFUSED;
    }
    size_t foreign = 0;
    const Recovery recovery = ChooseRecovery(&g_found, &g_work, &foreign);
    WorkResult result = {true, true};
    switch (recovery) {
    case RECOVERY_NONE:
        return EARLIER_RUN_CLEAR;
    case RECOVERY_FOREIGN:
        *reason = "a file there has a name this program works with";
        PrintForeignLeftover(installDir, g_found.items[foreign].entry);
        return EARLIER_RUN_REFUSED;
    case RECOVERY_TOO_MANY:
        *reason = "too many files there have names this program works with";
        PrintTooManyLeftovers(installDir);
        return EARLIER_RUN_REFUSED;
    case RECOVERY_UNDO:
        ConsoleWrite(kUndoLine);
        result = UndoWork(installDir, &g_work);
        break;
    case RECOVERY_FINISH:
        ConsoleWrite(kFinishLine);
        for (size_t i = 0; i < g_work.count; ++i) {
            const WorkResult one = FinishWorkFile(installDir, &g_work.files[i]);
            result.whole = result.whole && one.whole;
            result.done = result.done && one.done;
        }
        break;
    }
    const bool probesRemoved = RemoveProbes(installDir);
    return result.whole && result.done && probesRemoved ? EARLIER_RUN_CLEAR : EARLIER_RUN_LEFT;
}

void ClearEarlierProbes(const char *folder)
{
    unsigned long error = ERROR_SUCCESS;
    bool probeMade = true;
    if (!FindLeftovers(folder, &error, &probeMade))
        return;
    bool any = false;
    for (size_t i = 0; i < g_found.count && !any; ++i)
        any = IsOwnProbe(&g_found.items[i]);
    if (any) {
        ConsoleWrite(kFinishLine);
        RemoveProbes(folder);
    }
}
