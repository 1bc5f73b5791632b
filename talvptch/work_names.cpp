/* work_names.cpp - making and reading the work names of a patch. */
#include "work_names.h"

#include <string.h>

#include "dir_rules.h"
#include "module_files.h"

namespace {

const char kPrefix[] = "~TVP";
const size_t kPrefixLength = sizeof kPrefix - 1;
const char kRoleLetters[] = "NOM"; /* WORK_NEW, WORK_OLD, WORK_MARK */

bool IsHexDigit(char c)
{
    const char upper = UpperAscii(c);
    return (c >= '0' && c <= '9') || (upper >= 'A' && upper <= 'F');
}

/* entry begins with text, letter case aside. */
bool BeginsWith(const char *entry, const char *text)
{
    for (; *text; ++entry, ++text) {
        if (UpperAscii(*entry) != *text)
            return false;
    }
    return true;
}

} // namespace

int WorkName(char *result, size_t resultSize, WorkRole role, const char *moduleName)
{
    if (resultSize == 0)
        return 1;
    const size_t nameLength = strlen(moduleName);
    if (role == WORK_PROBE || kPrefixLength + 2 + nameLength >= resultSize) {
        result[0] = '\0';
        return 1;
    }
    memcpy(result, kPrefix, kPrefixLength);
    result[kPrefixLength] = kRoleLetters[role];
    result[kPrefixLength + 1] = '.';
    return CopyWholeText(result + kPrefixLength + 2, resultSize - kPrefixLength - 2, moduleName,
                         nameLength);
}

void ProbeName(char *result, unsigned number)
{
    static const char kDigits[] = "0123456789ABCDEF";
    const unsigned value = number % PROBE_NUMBERS;
    memcpy(result, kPrefix, kPrefixLength);
    result[kPrefixLength] = 'P';
    result[kPrefixLength + 1] = kDigits[(value >> 8) & 0xF];
    result[kPrefixLength + 2] = kDigits[(value >> 4) & 0xF];
    result[kPrefixLength + 3] = kDigits[value & 0xF];
    memcpy(result + kPrefixLength + 4, ".TMP", 5);
}

bool ParseWorkName(const char *entry, WorkRole *role, const char **moduleName)
{
    if (!BeginsWith(entry, kPrefix))
        return false;
    const char *rest = entry + kPrefixLength;
    if (UpperAscii(rest[0]) == 'P') {
        if (!IsHexDigit(rest[1]) || !IsHexDigit(rest[2]) || !IsHexDigit(rest[3]) ||
            !BeginsWith(rest + 4, ".TMP") || rest[8] != '\0')
            return false;
        *role = WORK_PROBE;
        *moduleName = NULL;
        return true;
    }
    const char *letter = strchr(kRoleLetters, UpperAscii(rest[0]));
    if (rest[0] == '\0' || !letter || rest[1] != '.' || !IsModuleFileName(rest + 2))
        return false;
    *role = (WorkRole)(letter - kRoleLetters);
    *moduleName = rest + 2;
    return true;
}
