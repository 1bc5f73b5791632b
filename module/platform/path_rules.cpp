/* path_rules.cpp - folder of a path and bounded folder + file joins. */
#include "path_rules.h"

#include <string.h>

size_t FolderPrefixLength(const char *path)
{
    const char *lastBackslash = strrchr(path, '\\');
    return lastBackslash ? (size_t)(lastBackslash - path) + 1 : 0;
}

int IsBareFileName(const char *name)
{
    const int drive = name[0] != '\0' && name[1] == ':';
    return !drive && !strchr(name, '\\') && !strchr(name, '/');
}

int JoinFolderAndFile(char *result, size_t resultSize, const char *path, size_t folderLength,
                      const char *fileName)
{
    if (resultSize == 0)
        return 1;
    size_t used = 0;
    int cut = 0;
    for (size_t i = 0; i < folderLength; ++i) {
        if (used + 1 >= resultSize) { cut = 1; break; }
        result[used++] = path[i];
    }
    for (const char *p = fileName; *p && !cut; ++p) {
        if (used + 1 >= resultSize) { cut = 1; break; }
        result[used++] = *p;
    }
    result[used] = '\0';
    return cut;
}

int JoinBesideFile(char *result, size_t resultSize, const char *path, const char *fileName)
{
    const size_t folderLength = FolderPrefixLength(path);
    if (folderLength == 0)
        return JoinFolderAndFile(result, resultSize, ".\\", 2, fileName);
    return JoinFolderAndFile(result, resultSize, path, folderLength, fileName);
}
