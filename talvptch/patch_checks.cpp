/* patch_checks.cpp - the checks before the patch, each through the call
 * that would fail later: a file opened as the copy opens it, a file made
 * where the copy makes them, the free space the system reports. */
#include "patch_checks.h"

#include <windows.h>

#include "console.h"
#include "dir_rules.h"
#include "error_words.h"
#include "file_list.h"
#include "folder_checks.h"
#include "probe_file.h"

namespace {

const char kPrompt[] = "\nPress any key to quit...\n";

void PrintNotListed(const char *folder, unsigned long error)
{
    ConsolePrint("\n-= ERROR =-\nThe module files in %s cannot be listed: %s (error %lu).\n"
                 "Nothing was changed.\n%s",
                 folder, ErrorWords(error), error, kPrompt);
}

void PrintTooMany(const char *folder)
{
    ConsolePrint("\n-= ERROR =-\n%s holds more than %d module files, or one with too long a name.\n"
                 "Nothing was changed.\n%s",
                 folder, MODULE_FILES_MAX, kPrompt);
}

void PrintSourceMissing(const char *path, unsigned long error)
{
    ConsolePrint("\n-= ERROR =-\nThe new module file %s cannot be read: %s (error %lu).\n"
                 "Nothing was changed. Please run this program from the folder that holds\n"
                 "all the new module files.\n%s",
                 path, ErrorWords(error), error, kPrompt);
}

void PrintNotWritable(const char *folder, unsigned long error)
{
    ConsolePrint("\n-= ERROR =-\nNo file can be written in the Brindmoor directory %s: %s (error %lu).\n"
                 "Nothing was changed.\n%s",
                 folder, ErrorWords(error), error, kPrompt);
}

void PrintHeldOpen(const char *path, unsigned long error)
{
    ConsolePrint("\n-= ERROR =-\nThe module file %s cannot be replaced: %s (error %lu).\n"
                 "Nothing was changed. Please close Brindmoor for Windows and its SMART info\n"
                 "report, and run this program again.\n%s",
                 path, ErrorWords(error), error, kPrompt);
}

void PrintNoRoom(const char *folder, unsigned long long needed, unsigned long long available)
{
    ConsolePrint("\n-= ERROR =-\nNot enough room in the Brindmoor directory %s:\n"
                 "the new module files take %lu KB, %lu KB are free.\n"
                 "Nothing was changed.\n%s",
                 folder, (unsigned long)((needed + 1023) / 1024), (unsigned long)(available / 1024),
                 kPrompt);
}

/* Opens path as given (access, sharing) and closes it again; false with
 * the system's error when it cannot be opened so. */
bool Opens(const char *path, DWORD access, DWORD share, unsigned long *error)
{
    HANDLE file = CreateFileA(path, access, share, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) {
        *error = GetLastError();
        return false;
    }
    CloseHandle(file);
    return true;
}

bool KitReadable(const char *sourceFolder, const ModuleFileList *kit)
{
    char path[MAX_PATH];
    unsigned long error = ERROR_FILE_NOT_FOUND;
    if (FindModuleFile(kit, kModuleProgramName) == NOT_INSTALLED) {
        JoinFolderName(path, sizeof path, sourceFolder, kModuleProgramName);
        PrintSourceMissing(path, error);
        return false;
    }
    for (size_t i = 0; i < kit->count; ++i) {
        if (JoinFolderName(path, sizeof path, sourceFolder, kit->files[i].name) != 0 ||
            !Opens(path, GENERIC_READ, FILE_SHARE_READ, &error)) {
            PrintSourceMissing(path, error);
            return false;
        }
    }
    return true;
}

/* A file is made in the folder as the set-aside step makes its names, and
 * removed. */
bool FolderWritable(const char *installDir)
{
    char probe[MAX_PATH];
    unsigned long error;
    if (!MakeProbeFile(installDir, probe, &error)) {
        PrintNotWritable(installDir, error);
        return false;
    }
    DeleteFileA(probe);
    return true;
}

/* Every installed file the kit replaces opens for writing with no sharing:
 * not while another program (the module running, an editor) holds it, nor
 * when it is read-only. */
bool FilesReplaceable(const char *installDir, const PatchFiles *files)
{
    char path[MAX_PATH];
    unsigned long error = ERROR_SUCCESS;
    for (size_t i = 0; i < files->installation.count; ++i) {
        if (files->plan.kept[i])
            continue;
        if (JoinFolderName(path, sizeof path, installDir, files->installation.files[i].name) != 0 ||
            !Opens(path, GENERIC_READ | GENERIC_WRITE, 0, &error)) {
            PrintHeldOpen(path, error);
            return false;
        }
    }
    return true;
}

typedef BOOL(WINAPI *FreeSpaceExFunction)(LPCSTR, PULARGE_INTEGER, PULARGE_INTEGER,
                                          PULARGE_INTEGER);

/* The bytes free to this user in the folder and the disk's cluster size.
 * GetDiskFreeSpaceExA, where the system has it (not the first Windows 95),
 * counts past 2 GB and takes quotas into account; GetDiskFreeSpaceA gives
 * the cluster size everywhere. False when neither answers. */
bool FreeSpace(const char *installDir, unsigned long long *available, unsigned long *clusterBytes)
{
    char root[MAX_PATH];
    char folder[MAX_PATH];
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, clusters = 0;
    const bool known = FolderRoot(root, sizeof root, installDir) == 0 &&
                       GetDiskFreeSpaceA(root, &sectorsPerCluster, &bytesPerSector, &freeClusters,
                                         &clusters);
    *clusterBytes = known ? sectorsPerCluster * bytesPerSector : 0;
    *available = known ? (unsigned long long)freeClusters * *clusterBytes : 0;
    const FreeSpaceExFunction freeSpaceEx = (FreeSpaceExFunction)GetProcAddress(
        GetModuleHandleA("kernel32.dll"), "GetDiskFreeSpaceExA");
    ULARGE_INTEGER toCaller, total, totalFree;
    if (freeSpaceEx && FolderWithBackslash(folder, sizeof folder, installDir) == 0 &&
        freeSpaceEx(folder, &toCaller, &total, &totalFree)) {
        *available = toCaller.QuadPart;
        return true;
    }
    return known;
}

/* The new files must fit beside the old ones. A disk whose free space
 * cannot be read is not refused: the copy itself still finds a full disk
 * and puts the old files back. */
bool RoomForKit(const char *installDir, const ModuleFileList *kit)
{
    unsigned long long available = 0;
    unsigned long clusterBytes = 0;
    if (!FreeSpace(installDir, &available, &clusterBytes))
        return true;
    const unsigned long long needed = RoomNeeded(kit, clusterBytes);
    if (needed <= available)
        return true;
    PrintNoRoom(installDir, needed, available);
    return false;
}

bool Listed(const char *folder, ModuleFileList *list)
{
    unsigned long error = ERROR_SUCCESS;
    if (!ListModuleFiles(folder, list, &error)) {
        PrintNotListed(folder, error);
        return false;
    }
    if (list->overflow) {
        PrintTooMany(folder);
        return false;
    }
    return true;
}

} // namespace

bool CheckPatch(const char *sourceFolder, const char *installDir, PatchFiles *files,
                const char **reason)
{
    *reason = "the new module files are missing";
    if (!Listed(sourceFolder, &files->kit) || !KitReadable(sourceFolder, &files->kit))
        return false;
    *reason = "the Brindmoor directory cannot be listed";
    if (!Listed(installDir, &files->installation))
        return false;
    PlanPatch(&files->kit, &files->installation, &files->plan);
    *reason = "the Brindmoor directory cannot be written to";
    if (!FolderWritable(installDir))
        return false;
    *reason = "a module file is in use";
    if (!FilesReplaceable(installDir, files))
        return false;
    *reason = "not enough room";
    if (!RoomForKit(installDir, &files->kit))
        return false;
    *reason = "";
    return true;
}
