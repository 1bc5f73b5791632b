/* dir_rules.cpp - folders of paths and registry values, bounded and never
 * cut. */
#include "dir_rules.h"

#include <string.h>

namespace {

/* Copies length characters of text and a terminator, or refuses. */
int CopyWhole(char *result, size_t resultSize, const char *text, size_t length)
{
    if (resultSize == 0)
        return 1;
    if (length >= resultSize) {
        result[0] = '\0';
        return 1;
    }
    memcpy(result, text, length);
    result[length] = '\0';
    return 0;
}

int Refuse(char *result, size_t resultSize)
{
    if (resultSize > 0)
        result[0] = '\0';
    return 1;
}

} // namespace

int ProgramFolder(char *result, size_t resultSize, const char *path)
{
    const char *lastBackslash = strrchr(path, '\\');
    if (!lastBackslash)
        return Refuse(result, resultSize);
    return CopyWhole(result, resultSize, path, (size_t)(lastBackslash - path) + 1);
}

int FolderOfPath(char *result, size_t resultSize, const char *path)
{
    const char *lastBackslash = strrchr(path, '\\');
    if (!lastBackslash)
        return Refuse(result, resultSize);
    return CopyWhole(result, resultSize, path, (size_t)(lastBackslash - path));
}

int UninstallDirectory(char *result, size_t resultSize, const char *value)
{
    const char *lastBackslash = strrchr(value, '\\');
    if (!lastBackslash)
        return Refuse(result, resultSize);
    /* A folder text without a blank gets one in front, so the directory is
     * always what follows the first blank. */
    const size_t folderLength = (size_t)(lastBackslash - value);
    const char *blank = (const char *)memchr(value, ' ', folderLength);
    const char *start = blank ? blank + 1 : value;
    return CopyWhole(result, resultSize, start, (size_t)(lastBackslash - start));
}

int JoinEntryPath(char *result, size_t resultSize, const char *dirPath,
                  const char *alternateName, const char *fileName)
{
    const char *lastBackslash = strrchr(dirPath, '\\');
    const char *name = alternateName[0] ? alternateName : fileName;
    if (!lastBackslash || !name[0])
        return Refuse(result, resultSize);
    const size_t folderLength = (size_t)(lastBackslash - dirPath) + 1;
    const size_t nameLength = strlen(name);
    if (folderLength + nameLength >= resultSize)
        return Refuse(result, resultSize);
    memcpy(result, dirPath, folderLength);
    memcpy(result + folderLength, name, nameLength + 1);
    return 0;
}
