/* temp_file.cpp - the temporary file of a file-mode run and its
 * replacing of the target (see temp_file.h). */
#include "temp_file.h"

#include "output/disk_space.h"
#include "output/ini_results.h"
#include "output/sink_failure.h"
#include "side_names.h"

namespace {

const DWORD kNoFile = 0xFFFFFFFF; /* GetFileAttributesA of a missing file */
/* The attributes of the old file the new one keeps. */
const DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
const char kTempChanged[] = "its temporary file was removed or replaced";

enum { COPY_CHUNK_SIZE = 4096 };

/* The copy's buffer (static: the report path does not allocate). */
char copyChunk[COPY_CHUNK_SIZE];

BOOL Refuse(const char *cause, DWORD error)
{
    NoteSinkFailure(cause, error);
    return FALSE;
}

BOOL Exists(const char *path)
{
    return GetFileAttributesA(path) != kNoFile;
}

/* The 9x family: MoveFileExA is not carried out, the replace is made by
 * renames, and no file is held open during the run. Asked of the real
 * system, not of IsWindowsNT: the file calls are the system's own whatever
 * family the driver seam plays for the survey. */
BOOL NineXFamily(void)
{
    OSVERSIONINFOA version;
    version.dwOSVersionInfoSize = sizeof version;
    return GetVersionExA(&version) && version.dwPlatformId != VER_PLATFORM_WIN32_NT;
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

/* The target's bytes into the new temporary file, through its handle: the
 * name is not opened again. */
BOOL CopyTarget(const char *fullPath, HANDLE temp)
{
    HANDLE old = CreateFileA(fullPath, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, NULL);
    if (old == INVALID_HANDLE_VALUE)
        return Refuse("the file cannot be copied", GetLastError());
    DWORD read = 0, written = 0;
    BOOL ok;
    while ((ok = ReadFile(old, copyChunk, sizeof copyChunk, &read, NULL)) && read > 0) {
        SetLastError(0);
        if (!WriteFile(temp, copyChunk, read, &written, NULL) || written != read) {
            ok = FALSE;
            break;
        }
    }
    DWORD error = ok ? 0 : GetLastError();
    CloseHandle(old);
    if (!ok && error == 0 && DiskIsFull(fullPath))
        error = ERROR_DISK_FULL;
    return ok ? TRUE : Refuse("the file cannot be copied", error);
}

/* The file's volume and index; FALSE when the system does not tell. */
BOOL IdentityOf(HANDLE file, TempFile *identity)
{
    BY_HANDLE_FILE_INFORMATION information;
    if (!GetFileInformationByHandle(file, &information))
        return FALSE;
    identity->volume = information.dwVolumeSerialNumber;
    identity->indexHigh = information.nFileIndexHigh;
    identity->indexLow = information.nFileIndexLow;
    return TRUE;
}

/* The temporary file's name, opened for its attributes only. */
HANDLE OpenForAttributes(const char *path)
{
    return CreateFileA(path, FILE_READ_ATTRIBUTES,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, NULL);
}

/* The name still reaches the file the run made (the NT family; the 9x
 * family holds none and cannot tell). */
BOOL IsTheMadeFile(const char *tempPath, const TempFile *temp)
{
    if (temp->hold == INVALID_HANDLE_VALUE)
        return TRUE;
    HANDLE named = OpenForAttributes(tempPath);
    if (named == INVALID_HANDLE_VALUE)
        return FALSE;
    TempFile now;
    const BOOL same = IdentityOf(named, &now) && now.volume == temp->volume &&
                      now.indexHigh == temp->indexHigh && now.indexLow == temp->indexLow;
    CloseHandle(named);
    return same;
}

/* NT family: the made file held from now on, by a handle opened anew on
 * its name and checked to be the same file. */
BOOL HoldTempFile(const char *tempPath, HANDLE made, TempFile *temp)
{
    if (NineXFamily())
        return TRUE;
    if (!IdentityOf(made, temp))
        return Refuse("no file can be made in its folder", GetLastError());
    HANDLE held = OpenForAttributes(tempPath);
    if (held == INVALID_HANDLE_VALUE)
        return Refuse(kTempChanged, GetLastError());
    temp->hold = held;
    return IsTheMadeFile(tempPath, temp) ? TRUE : Refuse(kTempChanged, 0);
}

void ReleaseTempFile(TempFile *temp)
{
    if (temp->hold != INVALID_HANDLE_VALUE)
        CloseHandle(temp->hold);
    temp->hold = INVALID_HANDLE_VALUE;
}

/* The file made only as a new one: nothing that stands under the name is
 * opened, written or followed. */
HANDLE MakeNewFile(const char *path, DWORD attributes)
{
    return CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       NULL, CREATE_NEW, attributes ? attributes : FILE_ATTRIBUTE_NORMAL, NULL);
}

/* Something stands under the name: a killed run's file, or planted. */
BOOL NameTaken(DWORD error)
{
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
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

BOOL StartOutputFile(const OutputTarget *target, BOOL keepOld, TempFile *temp)
{
    temp->hold = INVALID_HANDLE_VALUE;
    if (NineXFamily())
        RecoverAside(target);
    const DWORD attributes = GetFileAttributesA(target->fullPath);
    if (attributes != kNoFile && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return Refuse("the name is a folder", 0);
    if (attributes != kNoFile && (attributes & FILE_ATTRIBUTE_READONLY))
        return Refuse("the file is read-only", 0);

    const DWORD kept = keepOld && attributes != kNoFile ? attributes & kKeptAttributes : 0;
    HANDLE made = MakeNewFile(target->tempPath, kept);
    if (made == INVALID_HANDLE_VALUE && NameTaken(GetLastError()) &&
        RemoveSideName(target->tempPath))
        made = MakeNewFile(target->tempPath, kept);
    if (made == INVALID_HANDLE_VALUE)
        return Refuse("no file can be made in its folder", GetLastError());
    const BOOL ready = (!keepOld || attributes == kNoFile || CopyTarget(target->fullPath, made)) &&
                       HoldTempFile(target->tempPath, made, temp);
    CloseHandle(made);
    return ready;
}

BOOL FinishOutputFile(const OutputTarget *target, TempFile *temp, BOOL profileFile,
                      BOOL dropOld)
{
    if (profileFile) {
        /* Writes what the profile cache still holds (the 9x family keeps it). */
        WritePrivateProfileStringA(NULL, NULL, NULL, target->tempPath);
        /* The profile calls rewrite the whole file for every key and do not
         * all say when a write falls short: a file cut for want of space
         * leaves its disk full. */
        if (DiskIsFull(target->tempPath))
            return Refuse("the disk is full", 0);
    }
    if (!IsTheMadeFile(target->tempPath, temp))
        return Refuse(kTempChanged, 0);
    if (profileFile && !IniResultsEnd())
        return FALSE;
    const BOOL exists = Exists(target->fullPath);
    BOOL done;
    if (IsEmptyFile(target->tempPath) && (!exists || dropOld)) {
        DeleteFileA(target->tempPath);
        done = !exists || DeleteFileA(target->fullPath) ||
               Refuse("the old file cannot be deleted", GetLastError());
    } else {
        done = ReplaceTarget(target);
    }
    ReleaseTempFile(temp);
    return done;
}

void DropOutputFile(const OutputTarget *target, TempFile *temp)
{
    if (SideNameTaken(target->tempPath))
        RemoveSideName(target->tempPath);
    ReleaseTempFile(temp);
}

BOOL ReplaceByRenames(const OutputTarget *target)
{
    const BOOL exists = Exists(target->fullPath);
    if (exists) {
        if (SideNameTaken(target->asidePath))
            RemoveSideName(target->asidePath);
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

void RecoverAside(const OutputTarget *target)
{
    if (!SideNameTaken(target->asidePath) || !SideNameIsOwnFile(target->asidePath))
        return;
    if (Exists(target->fullPath))
        DeleteFileA(target->asidePath);
    else if (Exists(target->tempPath))
        MoveFileA(target->asidePath, target->fullPath);
}
