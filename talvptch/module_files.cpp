/* module_files.cpp - pairing the kit's files with the installed ones, and
 * the room the kit needs. */
#include "module_files.h"

#include <string.h>

const char kModuleProgramName[] = "TALVIDRA.EXE";

namespace {

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c;
}

} // namespace

bool SameFileName(const char *first, const char *second)
{
    for (; *first && *second; ++first, ++second) {
        if (Upper(*first) != Upper(*second))
            return false;
    }
    return *first == *second;
}

bool IsModuleFileName(const char *name)
{
    static const char kPrefix[] = "TALVID";
    for (size_t i = 0; i + 1 < sizeof kPrefix; ++i) {
        if (Upper(name[i]) != kPrefix[i])
            return false;
    }
    return true;
}

void AddModuleFile(ModuleFileList *list, const char *name, unsigned long long size)
{
    const size_t length = strlen(name);
    if (list->count >= MODULE_FILES_MAX || length >= MODULE_NAME_SIZE) {
        list->overflow = true;
        return;
    }
    ModuleFile *file = &list->files[list->count++];
    memcpy(file->name, name, length + 1);
    file->size = size;
}

int FindModuleFile(const ModuleFileList *list, const char *name)
{
    for (size_t i = 0; i < list->count; ++i) {
        if (SameFileName(list->files[i].name, name))
            return (int)i;
    }
    return NOT_INSTALLED;
}

void PlanPatch(const ModuleFileList *kit, const ModuleFileList *installation, PatchPlan *plan)
{
    for (size_t i = 0; i < kit->count; ++i)
        plan->installed[i] = FindModuleFile(installation, kit->files[i].name);
    for (size_t i = 0; i < installation->count; ++i)
        plan->kept[i] = FindModuleFile(kit, installation->files[i].name) == NOT_INSTALLED;
}

unsigned long long RoomNeeded(const ModuleFileList *kit, unsigned long clusterBytes)
{
    const unsigned long long cluster = clusterBytes > 1 ? clusterBytes : 1;
    unsigned long long total = 0;
    for (size_t i = 0; i < kit->count; ++i) {
        const unsigned long long clusters = kit->files[i].size / cluster +
                                            (kit->files[i].size % cluster != 0 ? 1 : 0);
        total += clusters * cluster;
    }
    return total;
}
