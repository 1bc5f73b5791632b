/* file_swap.cpp - set aside, copy, check, then remove or put back. The
 * files set aside stay in the installation folder, so putting them back is
 * a rename on the same disk, which needs no room. */
#include "file_swap.h"

#include <string.h>
#include <windows.h>

#include "console.h"
#include "dir_rules.h"
#include "error_words.h"
#include "probe_file.h"

namespace {

enum { COMPARE_CHUNK = 32768 };

/* Where each kit file stands in the patch: its source and destination, the
 * name its old file was set aside under (empty when none was), and whether
 * a new file (perhaps a cut one) may lie at the destination. */
struct FileStep {
    char source[MAX_PATH];
    char target[MAX_PATH];
    char aside[MAX_PATH];
    bool newFileThere;
};

FileStep g_steps[MODULE_FILES_MAX];
unsigned char g_sourceChunk[COMPARE_CHUNK];
unsigned char g_targetChunk[COMPARE_CHUNK];

void PrintFailed(const char *what, const char *path, DWORD error)
{
    ConsolePrint("-= ERROR =- %s %s failed: %s (error %lu).\n", what, path, ErrorWords(error),
                 error);
}

/* A name of the system's choosing in installDir, not taken by any file: the
 * empty file it makes to reserve the name is removed, so a rename can take
 * the name. */
bool FreeAsideName(const char *installDir, char *aside, unsigned long *error)
{
    if (!MakeProbeFile(installDir, aside, error))
        return false;
    if (DeleteFileA(aside))
        return true;
    *error = GetLastError();
    return false;
}

bool SetAside(const char *installDir, FileStep *step)
{
    char aside[MAX_PATH];
    unsigned long error;
    if (!FreeAsideName(installDir, aside, &error)) {
        PrintFailed("Making a name in", installDir, error);
        return false;
    }
    ConsolePrint("Setting aside %s as %s\n", step->target, aside);
    if (!MoveFileA(step->target, aside)) {
        PrintFailed("Setting aside", step->target, GetLastError());
        return false;
    }
    lstrcpynA(step->aside, aside, MAX_PATH);
    return true;
}

/* Reads the next COMPARE_CHUNK bytes of file, fewer at its end; false
 * when the read fails. */
bool ReadChunk(HANDLE file, unsigned char *chunk, DWORD *got)
{
    return ReadFile(file, chunk, COMPARE_CHUNK, got, NULL) != 0;
}

/* The copy has the source's size and every byte of it. */
bool SameContent(const char *source, const char *target, DWORD *error)
{
    HANDLE from = CreateFileA(source, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    HANDLE to = CreateFileA(target, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, NULL);
    bool same = from != INVALID_HANDLE_VALUE && to != INVALID_HANDLE_VALUE;
    *error = same ? ERROR_SUCCESS : GetLastError();
    while (same) {
        DWORD fromGot = 0, toGot = 0;
        if (!ReadChunk(from, g_sourceChunk, &fromGot) || !ReadChunk(to, g_targetChunk, &toGot)) {
            *error = GetLastError();
            same = false;
        } else if (fromGot != toGot || memcmp(g_sourceChunk, g_targetChunk, fromGot) != 0) {
            *error = ERROR_SUCCESS;
            same = false;
        } else if (fromGot == 0) {
            break;
        }
    }
    if (from != INVALID_HANDLE_VALUE)
        CloseHandle(from);
    if (to != INVALID_HANDLE_VALUE)
        CloseHandle(to);
    return same;
}

/* Copies one kit file to a destination that is free (its old file set
 * aside, or none there), then checks it. */
bool CopyIn(FileStep *step)
{
    ConsolePrint("Copying %s to %s\n", step->source, step->target);
    if (GetFileAttributesA(step->target) != INVALID_FILE_ATTRIBUTES) {
        PrintFailed("Copying to", step->target, ERROR_FILE_EXISTS);
        return false;
    }
    step->newFileThere = true;
    if (!CopyFileA(step->source, step->target, TRUE)) {
        PrintFailed("Copying", step->source, GetLastError());
        return false;
    }
    /* A kit from a CD gives read-only copies, which no later patch could
     * replace: an installed module file is left writable. */
    const DWORD attributes = GetFileAttributesA(step->target);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        SetFileAttributesA(step->target, attributes & ~FILE_ATTRIBUTE_READONLY);
    DWORD error = ERROR_SUCCESS;
    if (!SameContent(step->source, step->target, &error)) {
        if (error == ERROR_SUCCESS)
            ConsolePrint("-= ERROR =- The copy %s differs from %s.\n", step->target, step->source);
        else
            PrintFailed("Checking", step->target, error);
        return false;
    }
    ConsolePrint("Checked %s: the same as %s\n", step->target, step->source);
    return true;
}

/* Removes the new files and renames the old ones back; true when every old
 * file is back under its own name. */
bool PutBack(size_t count)
{
    bool whole = true;
    for (size_t i = 0; i < count; ++i) {
        FileStep *step = &g_steps[i];
        if (!step->newFileThere || GetFileAttributesA(step->target) == INVALID_FILE_ATTRIBUTES)
            continue;
        ConsolePrint("Removing %s\n", step->target);
        SetFileAttributesA(step->target, FILE_ATTRIBUTE_NORMAL);
        if (!DeleteFileA(step->target)) {
            PrintFailed("Removing", step->target, GetLastError());
            whole = false;
        }
    }
    for (size_t i = 0; i < count; ++i) {
        FileStep *step = &g_steps[i];
        if (!step->aside[0])
            continue;
        ConsolePrint("Putting back %s as %s\n", step->aside, step->target);
        if (!MoveFileA(step->aside, step->target)) {
            PrintFailed("Putting back", step->aside, GetLastError());
            ConsolePrint("The old file %s is now %s\n", step->target, step->aside);
            whole = false;
        }
    }
    return whole;
}

/* The old files are no longer needed once every new one is checked; one
 * that cannot be removed is only left over, beside a whole installation. */
void RemoveSetAside(size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (!g_steps[i].aside[0])
            continue;
        ConsolePrint("Removing %s\n", g_steps[i].aside);
        if (!DeleteFileA(g_steps[i].aside))
            PrintFailed("Removing", g_steps[i].aside, GetLastError());
    }
}

bool PrepareSteps(const char *sourceFolder, const char *installDir, const PatchFiles *files)
{
    for (size_t i = 0; i < files->kit.count; ++i) {
        FileStep *step = &g_steps[i];
        const char *name = files->kit.files[i].name;
        const int installed = files->plan.installed[i];
        /* The old file keeps its own spelling; a new one takes the kit's. */
        const char *targetName = installed == NOT_INSTALLED
                                     ? name
                                     : files->installation.files[installed].name;
        step->aside[0] = '\0';
        step->newFileThere = false;
        if (JoinFolderName(step->source, sizeof step->source, sourceFolder, name) != 0 ||
            JoinFolderName(step->target, sizeof step->target, installDir, targetName) != 0) {
            ConsolePrint("-= ERROR =- The path of %s in %s is too long.\n", name, installDir);
            return false;
        }
    }
    return true;
}

} // namespace

PatchOutcome SwapModuleFiles(const char *sourceFolder, const char *installDir,
                             const PatchFiles *files)
{
    for (size_t i = 0; i < files->installation.count; ++i) {
        char kept[MAX_PATH];
        if (files->plan.kept[i] &&
            JoinFolderName(kept, sizeof kept, installDir, files->installation.files[i].name) == 0)
            ConsolePrint("Keeping %s: this patch brings no file of that name\n", kept);
    }
    const size_t count = files->kit.count;
    if (!PrepareSteps(sourceFolder, installDir, files))
        return OUTCOME_UNCHANGED;
    bool done = true;
    for (size_t i = 0; done && i < count; ++i) {
        if (files->plan.installed[i] != NOT_INSTALLED)
            done = SetAside(installDir, &g_steps[i]);
    }
    for (size_t i = 0; done && i < count; ++i)
        done = CopyIn(&g_steps[i]);
    if (done) {
        RemoveSetAside(count);
        return OUTCOME_PATCHED;
    }
    return PutBack(count) ? OUTCOME_RESTORED : OUTCOME_BROKEN;
}
