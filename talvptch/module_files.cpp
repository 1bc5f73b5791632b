/* module_files.cpp - pairing the kit's files with the installed ones, and
 * the room the kit needs. */
#include "module_files.h"

#include <string.h>

const char kModuleProgramName[] = "TALVIDRA.EXE";

char UpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c;
}

int CompareFileNames(const char *first, const char *second)
{
    for (; *first && UpperAscii(*first) == UpperAscii(*second); ++first, ++second) {
    }
    return (unsigned char)UpperAscii(*first) - (unsigned char)UpperAscii(*second);
}

bool SameFileName(const char *first, const char *second)
{
    return CompareFileNames(first, second) == 0;
}

bool IsModuleFileName(const char *name)
{
    static const char kPrefix[] = "TALVID";
    for (size_t i = 0; i + 1 < sizeof kPrefix; ++i) {
        if (UpperAscii(name[i]) != kPrefix[i])
            return false;
    }
    return true;
}

void AddModuleFile(ModuleFileList *list, const char *name, unsigned long long size)
{
    const size_t length = strlen(name);
    if (length >= MODULE_NAME_SIZE) {
        list->nameTooLong = true;
        return;
    }
    if (list->count >= MODULE_FILES_MAX) {
        list->tooMany = true;
        return;
    }
    size_t place = list->count;
    while (place > 0 && CompareFileNames(list->files[place - 1].name, name) > 0) {
        list->files[place] = list->files[place - 1];
        --place;
    }
    ModuleFile *file = &list->files[place];
    memcpy(file->name, name, length + 1);
    file->size = size;
    ++list->count;
}

bool FindCaseTwins(const ModuleFileList *list, size_t *first, size_t *second)
{
    /* Sorted without regard to case: twins stand side by side. */
    for (size_t i = 1; i < list->count; ++i) {
        if (SameFileName(list->files[i - 1].name, list->files[i].name)) {
            *first = i - 1;
            *second = i;
            return true;
        }
    }
    return false;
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
