/* leftover_scan.cpp - FindFirstFileA on "~TVP*", and for each work name
 * what the system says of it. The listing's attributes are those of the
 * entry itself, a link not followed, so a link is known before anything
 * opens it; only a plain file is opened, for its count of names. */
#include "leftover_scan.h"

#include <windows.h>

#include "dir_rules.h"
#include "folder_entries.h"

namespace {

/* The hard links of the file at path; 0 when it cannot be opened. */
unsigned long LinkCount(const char *path)
{
    HANDLE file = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    BY_HANDLE_FILE_INFORMATION information;
    const unsigned long links =
        GetFileInformationByHandle(file, &information) ? information.nNumberOfLinks : 0;
    CloseHandle(file);
    return links;
}

bool IsOwn(const char *folder, const WIN32_FIND_DATAA *fd, WorkRole role,
           const FileOwner *probeOwner)
{
    char path[MAX_PATH];
    if (!probeOwner || JoinFolderName(path, sizeof path, folder, fd->cFileName) != 0)
        return false;
    FileFacts facts;
    facts.folder = (fd->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    facts.reparsePoint = (fd->dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    facts.size = ((unsigned long long)fd->nFileSizeHigh << 32) | fd->nFileSizeLow;
    facts.links = facts.folder || facts.reparsePoint ? 0 : LinkCount(path);
    FileOwner owner;
    ReadFileOwner(path, &owner);
    facts.ownerKnown = owner.known;
    facts.sameOwner = SameOwner(&owner, probeOwner);
    return IsOwnWorkFile(&facts, role, probeOwner->known);
}

struct Scan {
    const char *folder;
    const FileOwner *probeOwner;
    Leftovers *found;
};

void AddIfWorkName(const WIN32_FIND_DATAA *fd, void *context)
{
    const Scan *scan = (const Scan *)context;
    WorkRole role;
    const char *moduleName;
    if (ParseWorkName(fd->cFileName, &role, &moduleName))
        AddLeftover(scan->found, fd->cFileName, IsOwn(scan->folder, fd, role, scan->probeOwner));
}

} // namespace

bool ScanLeftovers(const char *folder, const FileOwner *probeOwner, Leftovers *found,
                   unsigned long *error)
{
    found->count = 0;
    found->tooMany = false;
    Scan scan = {folder, probeOwner, found};
    return VisitEntries(folder, "~TVP*", AddIfWorkName, &scan, error);
}
