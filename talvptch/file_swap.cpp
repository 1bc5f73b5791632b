/* file_swap.cpp - copy and check, set aside and put in place, remove. The
 * old files stay in the installation folder, so putting them back is a
 * rename on the same disk, which needs no room; the new copies are made
 * there too, so putting one in place is a rename. */
#include "file_swap.h"

#include <string.h>
#include <windows.h>

#include "console.h"
#include "dir_rules.h"
#include "file_compare.h"
#include "work_files.h"

namespace {

/* The paths of one kit file in the patch. */
struct FileStep {
    char source[MAX_PATH];
    char target[MAX_PATH]; /* its place in the installation */
    char fresh[MAX_PATH];  /* its new copy, until it is put in place */
    char aside[MAX_PATH];  /* the old file set aside, or the mark */
    bool installed;        /* an old file of its name is there */
};

enum StepKind { STEP_COPY, STEP_CHECK, STEP_SET_ASIDE, STEP_PUT_IN_PLACE, STEP_REMOVE };

const char *g_installDir;
FileStep g_steps[MODULE_FILES_MAX];
/* What stands in the installation for each kit file, in the order of the
 * kit (the order of the names): what UndoSwap and the removal go by. */
WorkFiles g_work;

/* Step index in order: each file copied and checked, then each file set
 * aside and put in place, then each file's old file or mark removed. */
StepKind KindOf(size_t index, size_t *file)
{
    const size_t count = g_work.count;
    if (index < 2 * count) {
        *file = index / 2;
        return index % 2 ? STEP_CHECK : STEP_COPY;
    }
    if (index < 4 * count) {
        *file = (index - 2 * count) / 2;
        return index % 2 ? STEP_PUT_IN_PLACE : STEP_SET_ASIDE;
    }
    *file = index - 4 * count;
    return STEP_REMOVE;
}

/* Copies the kit file to its new-copy name, only as a new file. */
bool Copy(FileStep *step, WorkFile *work)
{
    ConsolePrint("Copying %s to %s\n", step->source, step->fresh);
    work->hasNew = true;
    if (!CopyFileA(step->source, step->fresh, TRUE)) {
        PrintFailed("Copying", step->source, GetLastError());
        return false;
    }
    /* A kit from a CD gives read-only copies, which no later patch could
     * replace: an installed module file is left writable. */
    const DWORD attributes = GetFileAttributesA(step->fresh);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        SetFileAttributesA(step->fresh, attributes & ~FILE_ATTRIBUTE_READONLY);
    return true;
}

bool Check(const FileStep *step)
{
    unsigned long error = ERROR_SUCCESS;
    if (!SameFileContent(step->source, step->fresh, &error)) {
        if (error == ERROR_SUCCESS)
            ConsolePrint("-= ERROR =- The copy %s differs from %s.\n", step->fresh, step->source);
        else
            PrintFailed("Checking", step->fresh, error);
        return false;
    }
    ConsolePrint("Checked %s: the same as %s\n", step->fresh, step->source);
    return true;
}

/* The old file renamed to its old-file name; for a file new to the
 * installation, an empty mark made in its stead, only as a new file. */
bool SetAside(const FileStep *step, WorkFile *work)
{
    if (step->installed) {
        ConsolePrint("Setting aside %s as %s\n", step->target, step->aside);
        if (!MoveFileA(step->target, step->aside)) {
            PrintFailed("Setting aside", step->target, GetLastError());
            return false;
        }
        work->hasOld = true;
        return true;
    }
    ConsolePrint("Marking %s as new with %s\n", step->target, step->aside);
    HANDLE mark = CreateFileA(step->aside, GENERIC_WRITE, 0, NULL, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (mark == INVALID_HANDLE_VALUE) {
        PrintFailed("Marking", step->target, GetLastError());
        return false;
    }
    CloseHandle(mark);
    work->hasMark = true;
    return true;
}

bool PutInPlace(const FileStep *step, WorkFile *work)
{
    ConsolePrint("Putting %s in place as %s\n", step->fresh, step->target);
    if (!MoveFileA(step->fresh, step->target)) {
        PrintFailed("Putting in place", step->fresh, GetLastError());
        return false;
    }
    work->hasNew = false;
    return true;
}

} // namespace

bool PrepareSwap(const char *sourceFolder, const char *installDir, const PatchFiles *files)
{
    g_installDir = installDir;
    g_work.count = 0;
    for (size_t i = 0; i < files->kit.count; ++i) {
        FileStep *step = &g_steps[i];
        WorkFile *work = &g_work.files[i];
        const char *name = files->kit.files[i].name;
        const int installed = files->plan.installed[i];
        /* The old file keeps its own spelling; a new one takes the kit's. */
        const char *targetName = installed == NOT_INSTALLED
                                     ? name
                                     : files->installation.files[installed].name;
        step->installed = installed != NOT_INSTALLED;
        memset(work, 0, sizeof *work);
        lstrcpynA(work->name, targetName, sizeof work->name);
        if (JoinFolderName(step->source, sizeof step->source, sourceFolder, name) != 0 ||
            JoinFolderName(step->target, sizeof step->target, installDir, targetName) != 0 ||
            !WorkPath(step->fresh, installDir, WORK_NEW, targetName) ||
            !WorkPath(step->aside, installDir, step->installed ? WORK_OLD : WORK_MARK,
                      targetName)) {
            ConsolePrint("-= ERROR =- The path of %s in %s is too long.\n", name, installDir);
            return false;
        }
    }
    g_work.count = files->kit.count;
    return true;
}

size_t SwapStepCount(void)
{
    return 5 * g_work.count;
}

bool RunSwapStep(size_t index)
{
    size_t file = 0;
    const StepKind kind = KindOf(index, &file);
    FileStep *step = &g_steps[file];
    WorkFile *work = &g_work.files[file];
    switch (kind) {
    case STEP_COPY:
        return Copy(step, work);
    case STEP_CHECK:
        return Check(step);
    case STEP_SET_ASIDE:
        return SetAside(step, work);
    case STEP_PUT_IN_PLACE:
        return PutInPlace(step, work);
    case STEP_REMOVE:
        break;
    }
    FinishWorkFile(g_installDir, work);
    return true;
}

PatchOutcome UndoSwap(void)
{
    return UndoWork(g_installDir, &g_work).whole ? OUTCOME_RESTORED : OUTCOME_BROKEN;
}

PatchOutcome SwapModuleFiles(const char *sourceFolder, const char *installDir,
                             const PatchFiles *files)
{
    for (size_t i = 0; i < files->installation.count; ++i) {
        char kept[MAX_PATH];
        if (files->plan.kept[i] &&
            JoinFolderName(kept, sizeof kept, installDir, files->installation.files[i].name) == 0)
            ConsolePrint("Keeping %s: this patch brings no file of that name\n", kept);
    }
    if (!PrepareSwap(sourceFolder, installDir, files))
        return OUTCOME_UNCHANGED;
    const size_t steps = SwapStepCount();
    for (size_t i = 0; i < steps; ++i) {
        if (!RunSwapStep(i))
            return UndoSwap();
    }
    return OUTCOME_PATCHED;
}
