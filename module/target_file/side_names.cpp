/* side_names.cpp - what stands under a side name, and its removal (see
 * side_names.h). */
#include "side_names.h"

#include "platform/path_rules.h"

namespace {

typedef DWORD(WINAPI *FinalPathCall)(HANDLE, LPSTR, DWORD, DWORD);

const char kScratchPrefix[] = "~TV";

/* The entry under the name, opened for its attributes only (a folder too). */
HANDLE OpenEntry(const char *path)
{
    return CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, NULL);
}

/* The handle's file is known by the name's last part, or the system cannot
 * tell a file's final name. */
BOOL FinalNameIs(HANDLE handle, const char *path)
{
    const FinalPathCall finalPath = (FinalPathCall)GetProcAddress(
        GetModuleHandleA("KERNEL32.DLL"), "GetFinalPathNameByHandleA");
    if (!finalPath)
        return TRUE;
    char final[MAX_PATH];
    const DWORD length = finalPath(handle, final, sizeof final, 0);
    if (length == 0 || length >= sizeof final)
        return FALSE;
    return lstrcmpiA(final + FolderPrefixLength(final), path + FolderPrefixLength(path)) == 0;
}

/* What stands under the name reaches itself and, for ownFile, is a plain
 * file with no second name. */
BOOL EntryIs(const char *path, BOOL ownFile)
{
    HANDLE entry = OpenEntry(path);
    if (entry == INVALID_HANDLE_VALUE)
        return FALSE;
    BY_HANDLE_FILE_INFORMATION information;
    const BOOL is = FinalNameIs(entry, path) &&
                    (!ownFile || (GetFileInformationByHandle(entry, &information) &&
                                  !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                                  information.nNumberOfLinks == 1));
    CloseHandle(entry);
    return is;
}

/* A rename onto the name replaces whatever stands there, a link itself
 * and not the file it names; the new file is the module's own. */
BOOL ReplaceByOwnFile(const char *path)
{
    char folder[MAX_PATH];
    lstrcpynA(folder, path, (int)FolderPrefixLength(path) + 1);
    char scratch[MAX_PATH];
    if (!GetTempFileNameA(folder[0] ? folder : ".", kScratchPrefix, 0, scratch))
        return FALSE;
    if (!MoveFileExA(scratch, path, MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileA(scratch);
        return FALSE;
    }
    return DeleteFileA(path);
}

} // namespace

BOOL SideNameTaken(const char *path)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(path, &found);
    if (search == INVALID_HANDLE_VALUE)
        return FALSE;
    FindClose(search);
    return TRUE;
}

BOOL SideNameReachesItself(const char *path)
{
    return EntryIs(path, FALSE);
}

BOOL SideNameIsOwnFile(const char *path)
{
    return EntryIs(path, TRUE);
}

BOOL RemoveSideName(const char *path)
{
    if (SideNameReachesItself(path))
        return DeleteFileA(path);
    return ReplaceByOwnFile(path);
}
