/* patch_checks.cpp - the checks before the patch, each through the call
 * that would fail later: a file opened as the copy opens it, a file made
 * where the copy makes them, the free space the system reports. */
#include "patch_checks.h"

#include <windows.h>

#include "check_messages.h"
#include "dir_rules.h"
#include "file_list.h"
#include "folder_checks.h"
#include "probe_file.h"

namespace {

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

/* A file is made in the folder as the copy makes the new files, and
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

/* Every installed file the kit replaces is not read-only (the attribute
 * itself: a user who may write anyway, an administrator, would open it for
 * writing all the same, and its removal at the end would fail), and opens
 * for writing with no sharing: not while another program (the module
 * running, an editor) holds it. */
bool FilesReplaceable(const char *installDir, const PatchFiles *files, const char **reason)
{
    char path[MAX_PATH];
    unsigned long error = ERROR_SUCCESS;
    for (size_t i = 0; i < files->installation.count; ++i) {
        if (files->plan.kept[i])
            continue;
        const bool joined =
            JoinFolderName(path, sizeof path, installDir, files->installation.files[i].name) == 0;
        const DWORD attributes = joined ? GetFileAttributesA(path) : INVALID_FILE_ATTRIBUTES;
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
            *reason = "a module file is read-only";
            PrintReadOnly(path);
            return false;
        }
        if (!joined || !Opens(path, GENERIC_READ | GENERIC_WRITE, 0, &error)) {
            *reason = "a module file is in use";
            PrintHeldOpen(path, error);
            return false;
        }
    }
    return true;
}

/* A kit file new to the installation goes where nothing stands yet: not a
 * folder of its name (which the listing of module files passes over), nor
 * another file that has its name as its short name. */
bool NamesFree(const char *sourceFolder, const char *installDir, const PatchFiles *files,
               const char **reason)
{
    char source[MAX_PATH];
    char target[MAX_PATH];
    for (size_t i = 0; i < files->kit.count; ++i) {
        const char *name = files->kit.files[i].name;
        if (files->plan.installed[i] != NOT_INSTALLED ||
            JoinFolderName(target, sizeof target, installDir, name) != 0)
            continue;
        const DWORD attributes = GetFileAttributesA(target);
        if (attributes == INVALID_FILE_ATTRIBUTES)
            continue;
        const bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        *reason = folder ? "a folder has the name of a new module file"
                         : "another file's short name is the name of a new module file";
        JoinFolderName(source, sizeof source, sourceFolder, name);
        PrintNameTaken(source, target, folder);
        return false;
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

/* The reasons of the last line where a list of the kit (kit) or of the
 * installation is refused. */
struct ListReasons {
    const char *notListed;
    const char *tooMany;
    const char *nameTooLong;
    const char *caseTwins;
};

static_assert(MODULE_FILES_MAX == 32, "the reasons name the most module files");
const ListReasons kKitReasons = {
    "the new module files are missing", "the kit holds more than 32 module files",
    "a new module file's name is too long", "two new module files differ only in letter case"};
const ListReasons kInstallationReasons = {
    "the Brindmoor directory cannot be listed",
    "the Brindmoor directory holds more than 32 module files",
    "a module file's name in the Brindmoor directory is too long",
    "two module files in the Brindmoor directory differ only in letter case"};

/* Lists folder's module files, whole and each name once. */
bool Listed(const char *folder, ModuleFileList *list, bool kit, const char **reason)
{
    const ListReasons *reasons = kit ? &kKitReasons : &kInstallationReasons;
    unsigned long error = ERROR_SUCCESS;
    size_t first = 0, second = 0;
    char firstPath[MAX_PATH];
    char secondPath[MAX_PATH];
    if (!ListModuleFiles(folder, list, &error)) {
        *reason = reasons->notListed;
        PrintNotListed(folder, error);
    } else if (list->tooMany) {
        *reason = reasons->tooMany;
        PrintTooManyFiles(folder);
    } else if (list->nameTooLong) {
        *reason = reasons->nameTooLong;
        PrintNameTooLong(folder);
    } else if (FindCaseTwins(list, &first, &second)) {
        *reason = reasons->caseTwins;
        JoinFolderName(firstPath, sizeof firstPath, folder, list->files[first].name);
        JoinFolderName(secondPath, sizeof secondPath, folder, list->files[second].name);
        PrintCaseTwins(firstPath, secondPath, kit);
    } else {
        return true;
    }
    return false;
}

} // namespace

bool CheckPatch(const char *sourceFolder, const char *installDir, PatchFiles *files,
                const char **reason)
{
    if (!Listed(sourceFolder, &files->kit, true, reason))
        return false;
    *reason = "the new module files are missing";
    if (!KitReadable(sourceFolder, &files->kit))
        return false;
    if (!Listed(installDir, &files->installation, false, reason))
        return false;
    PlanPatch(&files->kit, &files->installation, &files->plan);
    if (!NamesFree(sourceFolder, installDir, files, reason))
        return false;
    *reason = "the Brindmoor directory cannot be written to";
    if (!FolderWritable(installDir))
        return false;
    if (!FilesReplaceable(installDir, files, reason))
        return false;
    *reason = "not enough room";
    if (!RoomForKit(installDir, &files->kit))
        return false;
    *reason = "";
    return true;
}
