/* output_replace.cpp - the temporary file of a file-mode run and its
 * replacing of the target (see output_replace.h). */
#include "output_replace.h"

#include "output/sink_failure.h"

namespace {

const DWORD kNoFile = 0xFFFFFFFF; /* GetFileAttributesA of a missing file */

BOOL Refuse(const char *cause, DWORD error)
{
    NoteSinkFailure(cause, error);
    return FALSE;
}

BOOL Exists(const char *path)
{
    return GetFileAttributesA(path) != kNoFile;
}

/* Whether the file holds no byte; a file whose size cannot be read is
 * taken as holding some. */
BOOL IsEmptyFile(const char *path)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(path, &found);
    if (search == INVALID_HANDLE_VALUE)
        return FALSE;
    FindClose(search);
    return found.nFileSizeLow == 0 && found.nFileSizeHigh == 0;
}

/* A run killed during a replace by renames leaves the old file aside:
 * back into place when the target is missing, else removed. */
void RecoverAside(const OutputTarget *target)
{
    if (!Exists(target->asidePath))
        return;
    if (!Exists(target->fullPath))
        MoveFileA(target->asidePath, target->fullPath);
    else
        DeleteFileA(target->asidePath);
}

/* Whether the disk of the file has no free cluster left. The profile calls
 * rewrite the whole file for every key and do not all say when a write
 * falls short: a file cut for want of space leaves its disk full. The
 * folder is asked first (the NT family from 2000 on), then the drive's
 * root (what Windows 95 and NT 4.0 answer). */
BOOL DiskIsFull(const char *fullPath, const char *tempPath)
{
    char folder[MAX_PATH];
    lstrcpynA(folder, tempPath, sizeof folder);
    for (char *end = folder + lstrlenA(folder); end > folder; --end) {
        if (end[-1] == '\\') {
            *end = '\0';
            break;
        }
    }
    DWORD sectors, bytes, freeClusters, clusters;
    if (GetDiskFreeSpaceA(folder, &sectors, &bytes, &freeClusters, &clusters))
        return freeClusters == 0;
    char root[4] = {fullPath[0], ':', '\\', '\0'};
    if (fullPath[1] == ':' && GetDiskFreeSpaceA(root, &sectors, &bytes, &freeClusters, &clusters))
        return freeClusters == 0;
    return FALSE;
}

BOOL ReplaceTarget(const OutputTarget *target)
{
    if (MoveFileExA(target->tempPath, target->fullPath,
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return TRUE;
    const DWORD error = GetLastError();
    if (error != ERROR_CALL_NOT_IMPLEMENTED)
        return Refuse("the file cannot be replaced", error);
    return ReplaceByRenames(target);
}

} // namespace

BOOL StartOutputFile(const OutputTarget *target, BOOL keepOld)
{
    RecoverAside(target);
    const DWORD attributes = GetFileAttributesA(target->fullPath);
    if (attributes != kNoFile && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return Refuse("the name is a folder", 0);
    if (attributes != kNoFile && (attributes & FILE_ATTRIBUTE_READONLY))
        return Refuse("the file is read-only", 0);

    HANDLE temp = CreateFileA(target->tempPath, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (temp == INVALID_HANDLE_VALUE)
        return Refuse("no file can be made in its folder", GetLastError());
    CloseHandle(temp);
    if (keepOld && attributes != kNoFile && !CopyFileA(target->fullPath, target->tempPath, FALSE))
        return Refuse("the file cannot be copied", GetLastError());
    return TRUE;
}

BOOL FinishOutputFile(const OutputTarget *target, BOOL profileFile, BOOL dropOld)
{
    if (profileFile) {
        /* Writes what the profile cache still holds (the 9x family keeps it). */
        WritePrivateProfileStringA(NULL, NULL, NULL, target->tempPath);
        if (DiskIsFull(target->fullPath, target->tempPath))
            return Refuse("the disk is full", 0);
    }
    const BOOL exists = Exists(target->fullPath);
    if (IsEmptyFile(target->tempPath) && (!exists || dropOld)) {
        DeleteFileA(target->tempPath);
        if (exists && !DeleteFileA(target->fullPath))
            return Refuse("the old file cannot be deleted", GetLastError());
        return TRUE;
    }
    return ReplaceTarget(target);
}

void DropOutputFile(const OutputTarget *target)
{
    DeleteFileA(target->tempPath);
}

BOOL ReplaceByRenames(const OutputTarget *target)
{
    const BOOL exists = Exists(target->fullPath);
    if (exists) {
        DeleteFileA(target->asidePath);
        if (!MoveFileA(target->fullPath, target->asidePath))
            return Refuse("the file cannot be replaced", GetLastError());
    }
    if (!MoveFileA(target->tempPath, target->fullPath)) {
        const DWORD error = GetLastError();
        if (exists)
            MoveFileA(target->asidePath, target->fullPath);
        return Refuse("the file cannot be replaced", error);
    }
    if (exists)
        DeleteFileA(target->asidePath);
    return TRUE;
}
