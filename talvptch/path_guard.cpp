/* path_guard.cpp - the characters a patch folder may not hold. */
#include "path_guard.h"

bool IsSafePath(const char *text)
{
    if (!text[0])
        return false;
    for (const unsigned char *p = (const unsigned char *)text; *p; ++p) {
        if (*p == '"' || *p == '%' || *p < 0x20)
            return false;
    }
    return true;
}

bool PatchPathsUsable(const char *sourceFolder, const char *shortDir)
{
    return IsSafePath(sourceFolder) && IsSafePath(shortDir);
}
