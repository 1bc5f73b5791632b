/* work_files.cpp - putting back and removing, by renames and removals in
 * the installation folder, which need no room on the disk. */
#include "work_files.h"

#include <windows.h>

#include "console.h"
#include "dir_rules.h"
#include "error_words.h"

namespace {

bool Exists(const char *path)
{
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

/* The module file's path and its work file's in the role; false after
 * an error line when one does not fit. */
bool Paths(char *target, char *path, const char *installDir, WorkRole role, const char *name)
{
    if (JoinFolderName(target, MAX_PATH, installDir, name) == 0 &&
        WorkPath(path, installDir, role, name))
        return true;
    ConsolePrint("-= ERROR =- The path of %s in %s is too long.\n", name, installDir);
    return false;
}

/* Renames the old file back to its name; false after the lines that say
 * where it is when it cannot be. */
bool PutBack(const char *old, const char *target)
{
    ConsolePrint("Putting back %s as %s\n", old, target);
    if (MoveFileA(old, target))
        return true;
    PrintFailed("Putting back", old, GetLastError());
    ConsolePrint("The old file %s is now %s\n", target, old);
    return false;
}

} // namespace

void PrintFailed(const char *what, const char *path, unsigned long error)
{
    ConsolePrint("-= ERROR =- %s %s failed: %s (error %lu).\n", what, path, ErrorWords(error), error);
}

bool WorkPath(char *path, const char *installDir, WorkRole role, const char *name)
{
    char workName[MAX_PATH];
    if (WorkName(workName, sizeof workName, role, name) == 0 &&
        JoinFolderName(path, MAX_PATH, installDir, workName) == 0)
        return true;
    path[0] = '\0';
    return false;
}

bool RemoveWorkFile(const char *path)
{
    ConsolePrint("Removing %s\n", path);
    SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    if (DeleteFileA(path))
        return true;
    PrintFailed("Removing", path, GetLastError());
    return false;
}

WorkResult UndoWork(const char *installDir, const WorkFiles *work)
{
    WorkResult result = {true, true};
    char target[MAX_PATH];
    char path[MAX_PATH];
    for (size_t i = 0; i < work->count; ++i) {
        const WorkFile *file = &work->files[i];
        if (!file->hasOld && !file->hasMark)
            continue;
        if (!Paths(target, path, installDir, file->hasOld ? WORK_OLD : WORK_MARK, file->name)) {
            result.whole = result.done = false;
            continue;
        }
        if (Exists(target) && !RemoveWorkFile(target)) {
            if (file->hasOld)
                ConsolePrint("The old file %s is now %s\n", target, path);
            result.whole = result.done = false;
        } else if (file->hasOld ? !PutBack(path, target) : !RemoveWorkFile(path)) {
            result.whole = result.whole && !file->hasOld;
            result.done = false;
        }
    }
    /* Where an old file is not back, the new copies stay: the next run
     * then goes on putting the old files back. */
    for (size_t i = 0; result.whole && i < work->count; ++i) {
        const WorkFile *file = &work->files[i];
        if (!file->hasNew)
            continue;
        if (!Paths(target, path, installDir, WORK_NEW, file->name) ||
            (Exists(path) && !RemoveWorkFile(path)))
            result.done = false;
    }
    return result;
}

WorkResult FinishWorkFile(const char *installDir, const WorkFile *file)
{
    WorkResult result = {true, true};
    char target[MAX_PATH];
    char path[MAX_PATH];
    if (file->hasOld) {
        if (!Paths(target, path, installDir, WORK_OLD, file->name)) {
            result.whole = result.done = false;
        } else if (Exists(target)) {
            result.done = RemoveWorkFile(path);
        } else if (!PutBack(path, target)) {
            result.whole = result.done = false;
        }
    }
    if (file->hasMark &&
        (!Paths(target, path, installDir, WORK_MARK, file->name) || !RemoveWorkFile(path)))
        result.done = false;
    return result;
}
