/* dir_rules.cpp - folders of paths and registry values, bounded and never
 * cut. */
#include "dir_rules.h"

#include <string.h>

namespace {

int Refuse(char *result, size_t resultSize)
{
    if (resultSize > 0)
        result[0] = '\0';
    return 1;
}

} // namespace

int CopyWholeText(char *result, size_t resultSize, const char *text, size_t length)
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

int ProgramFolder(char *result, size_t resultSize, const char *path)
{
    const char *lastBackslash = strrchr(path, '\\');
    if (!lastBackslash)
        return Refuse(result, resultSize);
    return CopyWholeText(result, resultSize, path, (size_t)(lastBackslash - path) + 1);
}

int FolderOfPath(char *result, size_t resultSize, const char *path)
{
    const char *lastBackslash = strrchr(path, '\\');
    if (!lastBackslash)
        return Refuse(result, resultSize);
    return CopyWholeText(result, resultSize, path, (size_t)(lastBackslash - path));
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
    return CopyWholeText(result, resultSize, start, (size_t)(lastBackslash - start));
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

int JoinFolderName(char *result, size_t resultSize, const char *folder, const char *name)
{
    const size_t folderLength = strlen(folder);
    const bool ends = folderLength > 0 && folder[folderLength - 1] == '\\';
    const size_t nameStart = folderLength + (ends ? 0 : 1);
    const size_t nameLength = strlen(name);
    if (folderLength == 0 || !name[0] || nameStart + nameLength >= resultSize)
        return Refuse(result, resultSize);
    memcpy(result, folder, folderLength);
    result[folderLength] = '\\';
    memcpy(result + nameStart, name, nameLength + 1);
    return 0;
}
