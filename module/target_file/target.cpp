/* target.cpp - the output file's full path, identity and side files
 * (see target.h). */
#include "target.h"

#include "identity_names.h"
#include "output/sink_failure.h"
#include "platform/path_rules.h"

#include <string.h>

namespace {

typedef DWORD(WINAPI *LongPathNameCall)(LPCSTR, LPSTR, DWORD);

/* "V" serial "I" index high and low: 27 characters and the terminator. */
enum { FOLDER_INDEX_SIZE = 28 };

/* A name without a folder or drive in the Windows folder, anything else as
 * given; then made full. FALSE when it does not fit. */
BOOL FullPathOf(const char *given, BOOL profileRules, char *fullPath)
{
    char placed[MAX_PATH];
    lstrcpynA(placed, given, sizeof placed);
    if (profileRules && IsBareFileName(given)) {
        char windows[MAX_PATH];
        const UINT length = GetWindowsDirectoryA(windows, sizeof windows - 1);
        if (length == 0 || length >= sizeof windows - 1)
            return FALSE;
        if (windows[length - 1] != '\\') {
            windows[length] = '\\';
            windows[length + 1] = '\0';
        }
        if (JoinFolderAndFile(placed, sizeof placed, windows, (size_t)lstrlenA(windows), given))
            return FALSE;
    }
    const DWORD length = GetFullPathNameA(placed, MAX_PATH, fullPath, NULL);
    return length != 0 && length < MAX_PATH;
}

/* The folder's volume serial number and file index, where the folder can
 * be opened (the NT family; the 9x family opens no folder). */
BOOL FolderIndex(const char *folder, char *index)
{
    HANDLE handle = CreateFileA(folder, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, NULL);
    if (handle == INVALID_HANDLE_VALUE)
        return FALSE;
    BY_HANDLE_FILE_INFORMATION information;
    const BOOL known = GetFileInformationByHandle(handle, &information);
    CloseHandle(handle);
    if (known)
        wsprintfA(index, "V%08lXI%08lX%08lX", (unsigned long)information.dwVolumeSerialNumber,
                  (unsigned long)information.nFileIndexHigh,
                  (unsigned long)information.nFileIndexLow);
    return known;
}

/* The folder's long full path where the system offers it (GetLongPathNameA
 * from Windows 98 and NT 5 on), else the full path as it is. */
void FolderLongPath(const char *folder, char *identity)
{
    lstrcpynA(identity, folder, MAX_PATH);
    const LongPathNameCall longPathName =
        (LongPathNameCall)GetProcAddress(GetModuleHandleA("KERNEL32.DLL"), "GetLongPathNameA");
    char longPath[MAX_PATH];
    if (longPathName) {
        const DWORD length = longPathName(folder, longPath, sizeof longPath);
        if (length != 0 && length < sizeof longPath)
            lstrcpynA(identity, longPath, MAX_PATH);
    }
}

/* The file's long name as its folder lists it, or the name as given when
 * there is no such file yet (or the name holds a wildcard). */
void LongFileName(const char *fullPath, const char *given, char *name)
{
    lstrcpynA(name, given, MAX_PATH);
    if (strchr(given, '*') || strchr(given, '?'))
        return;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(fullPath, &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    FindClose(search);
    lstrcpynA(name, found.cFileName, MAX_PATH);
}

void MakeIdentity(const char *fullPath, size_t folderLength, char *identity)
{
    char folder[MAX_PATH];
    lstrcpynA(folder, fullPath, (int)folderLength + 1);
    /* A folder is opened without its last backslash, a drive's root with it. */
    if (folderLength > 1 && folder[folderLength - 2] != ':')
        folder[folderLength - 1] = '\0';

    char index[FOLDER_INDEX_SIZE];
    if (FolderIndex(folder, index))
        lstrcpynA(identity, index, OUTPUT_IDENTITY_SIZE);
    else
        FolderLongPath(folder, identity);
    char name[MAX_PATH];
    LongFileName(fullPath, fullPath + folderLength, name);
    /* The folder's part holds at most MAX_PATH - 1 characters, the name as
     * many: with the backslash between them they fit the identity. */
    const int folderPart = lstrlenA(identity);
    identity[folderPart] = '\\';
    lstrcpynA(identity + folderPart + 1, name, OUTPUT_IDENTITY_SIZE - folderPart - 1);
    CharUpperBuffA(identity, (DWORD)lstrlenA(identity));
}

/* The folder's short (8.3) full path with its last backslash, where the
 * system has one for it; FALSE when not. */
BOOL ShortFolderOf(const char *fullPath, size_t folderLength, char *shortFolder)
{
    char folder[MAX_PATH];
    lstrcpynA(folder, fullPath, (int)folderLength + 1);
    const DWORD length = GetShortPathNameA(folder, shortFolder, MAX_PATH - 1);
    if (length == 0 || length >= MAX_PATH - 1)
        return FALSE;
    if (shortFolder[length - 1] != '\\') {
        shortFolder[length] = '\\';
        shortFolder[length + 1] = '\0';
    }
    return TRUE;
}

/* The side files' paths in the folder as the full path spells it, or in
 * its short form when a side file's path would not fit MAX_PATH there:
 * every full path that fits must be writable, and the side names are
 * longer than the shortest file names. */
BOOL PlaceSideFiles(OutputTarget *target, size_t folderLength)
{
    char temp[OUTPUT_SIDE_NAME_SIZE];
    char aside[OUTPUT_SIDE_NAME_SIZE];
    OutputSideName(target->identity, ".TMP", temp);
    OutputSideName(target->identity, ".OLD", aside);
    const char *folder = target->fullPath;
    char shortFolder[MAX_PATH];
    if (folderLength + OUTPUT_SIDE_NAME_SIZE > MAX_PATH) {
        if (!ShortFolderOf(target->fullPath, folderLength, shortFolder))
            return FALSE;
        folder = shortFolder;
        folderLength = (size_t)lstrlenA(shortFolder);
    }
    return !JoinFolderAndFile(target->tempPath, sizeof target->tempPath, folder, folderLength,
                              temp) &&
           !JoinFolderAndFile(target->asidePath, sizeof target->asidePath, folder, folderLength,
                              aside);
}

} // namespace

BOOL ResolveOutputTarget(const char *given, BOOL profileRules, OutputTarget *target)
{
    if (!FullPathOf(given, profileRules, target->fullPath)) {
        NoteSinkFailure("its full path is too long", 0);
        return FALSE;
    }
    const size_t folderLength = FolderPrefixLength(target->fullPath);
    MakeIdentity(target->fullPath, folderLength, target->identity);
    if (!PlaceSideFiles(target, folderLength)) {
        NoteSinkFailure("its full path is too long", 0);
        return FALSE;
    }
    return TRUE;
}
