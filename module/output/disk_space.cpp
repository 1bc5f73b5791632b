/* disk_space.cpp - the free clusters of a file's disk (see disk_space.h). */
#include "disk_space.h"

#include "platform/path_rules.h"

BOOL DiskIsFull(const char *path)
{
    char folder[MAX_PATH];
    lstrcpynA(folder, path, (int)FolderPrefixLength(path) + 1);
    DWORD sectors, bytes, freeClusters, clusters;
    if (folder[0] && GetDiskFreeSpaceA(folder, &sectors, &bytes, &freeClusters, &clusters))
        return freeClusters == 0;
    char root[4] = {path[0], ':', '\\', '\0'};
    if (path[0] && path[1] == ':' &&
        GetDiskFreeSpaceA(root, &sectors, &bytes, &freeClusters, &clusters))
        return freeClusters == 0;
    return FALSE;
}
