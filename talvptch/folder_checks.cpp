/* folder_checks.cpp - the absolute-path rule and the folder comparison of
 * the installation directory. */
#include "folder_checks.h"

#include <string.h>

#include "dir_rules.h"

namespace {

bool IsDriveLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

/* The length of text without the backslashes at its end. */
size_t LengthWithoutFinalBackslashes(const char *text)
{
    size_t length = strlen(text);
    while (length > 0 && text[length - 1] == '\\')
        --length;
    return length;
}

/* Skips one non-empty UNC component (server or share); NULL when empty. */
const char *SkipComponent(const char *text)
{
    const char *end = text;
    while (*end && *end != '\\')
        ++end;
    return end == text ? NULL : end;
}

bool IsUncWord(const char *text)
{
    return (text[0] == 'U' || text[0] == 'u') && (text[1] == 'N' || text[1] == 'n') &&
           (text[2] == 'C' || text[2] == 'c') && text[3] == '\\';
}

} // namespace

int WithoutNamespacePrefix(char *result, size_t resultSize, const char *folder)
{
    if (resultSize == 0)
        return 1;
    const bool prefixed = folder[0] == '\\' && folder[1] == '\\' &&
                          (folder[2] == '?' || folder[2] == '.') && folder[3] == '\\';
    if (!prefixed)
        return CopyWholeText(result, resultSize, folder, strlen(folder));
    const char *rest = folder + 4;
    if (!IsUncWord(rest))
        return CopyWholeText(result, resultSize, rest, strlen(rest));
    /* "UNC\server\share": the two backslashes of a network path stand
     * where "UNC" stood, the one after it already there. */
    const size_t restLength = strlen(rest + 3);
    if (restLength + 1 >= resultSize) {
        result[0] = '\0';
        return 1;
    }
    result[0] = '\\';
    memcpy(result + 1, rest + 3, restLength + 1);
    return 0;
}

bool IsAbsoluteFolder(const char *folder)
{
    if (IsDriveLetter(folder[0]) && folder[1] == ':')
        return folder[2] == '\0' || folder[2] == '\\';
    if (folder[0] != '\\' || folder[1] != '\\')
        return false;
    const char *serverEnd = SkipComponent(folder + 2);
    return serverEnd && *serverEnd == '\\' && SkipComponent(serverEnd + 1) != NULL;
}

int FolderWithBackslash(char *result, size_t resultSize, const char *folder)
{
    if (resultSize == 0)
        return 1;
    const size_t length = strlen(folder);
    const bool ends = length > 0 && folder[length - 1] == '\\';
    const size_t total = length + (ends ? 0 : 1);
    if (length == 0 || total >= resultSize) {
        result[0] = '\0';
        return 1;
    }
    memcpy(result, folder, length);
    result[length] = '\\';
    result[total] = '\0';
    return 0;
}

int FolderRoot(char *result, size_t resultSize, const char *folder)
{
    if (resultSize == 0)
        return 1;
    if (!IsAbsoluteFolder(folder)) {
        result[0] = '\0';
        return 1;
    }
    size_t length;
    if (folder[0] != '\\') {
        length = 2;
    } else {
        const char *serverEnd = SkipComponent(folder + 2);
        length = (size_t)(SkipComponent(serverEnd + 1) - folder);
    }
    if (CopyWholeText(result, resultSize - 1, folder, length) != 0) {
        result[0] = '\0';
        return 1;
    }
    result[length] = '\\';
    result[length + 1] = '\0';
    return 0;
}

bool SameFolderText(const char *first, const char *second)
{
    const size_t length = LengthWithoutFinalBackslashes(first);
    return length == LengthWithoutFinalBackslashes(second) && memcmp(first, second, length) == 0;
}
