/* local_strings.cpp - language selection and the lookup of texts, menus,
 * accelerator tables and icons in the current language.
 *
 * Texts come back in a ring of static buffers so that several of them can be
 * combined without any allocation; "OverrideText.DLL", when the system finds
 * it, may replace any text of id 3000 and more. */
#include "local_strings.h"

#include <string.h>

#include "string_ids.h"

int iCurrentLanguage;

namespace {

HINSTANCE hStringInstance;
char szRing[LOCAL_STRING_RING][LOCAL_STRING_SIZE];
int iRingIndex;

const char kOverrideLibrary[] = "OverrideText.DLL";
const char kOverrideExport[] = "_GetBrMrString@20";
const char kFallbackModuleName[] = "TALVIDRA";
const UINT kFirstOverridableId = 3000;

typedef DWORD (WINAPI *GetBrMrStringProc)(const char *moduleName, DWORD baseId, DWORD langId,
                                          char *buffer, DWORD bufferSize);

/* The running program's file name without folder and extension. */
void GetProgramName(char *name, int size)
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(NULL, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        lstrcpynA(name, kFallbackModuleName, size);
        return;
    }
    const char *start = path;
    for (const char *p = path; *p; ++p) {
        if (*p == '\\' || *p == '/' || *p == ':')
            start = p + 1;
    }
    lstrcpynA(name, start, size);
    char *dot = strrchr(name, '.');
    if (dot && dot != name)
        *dot = '\0';
}

const char *ResourceTypeOf(LocalResourceKind kind)
{
    switch (kind) {
    case LRK_MENU: return (const char *)RT_MENU;
    case LRK_ACCELERATOR: return (const char *)RT_ACCELERATOR;
    default: return (const char *)RT_GROUP_ICON;
    }
}

} // namespace

void SelectLanguage(HINSTANCE hInstance)
{
    if (hInstance)
        hStringInstance = hInstance;
    iCurrentLanguage = ClampLanguageIndex((int)GetProfileIntA("BRMRWIN", "CurrentLanguage", 0));
}

BOOL LoadOverrideString(UINT baseId, char *buffer, int size)
{
    /* Once loaded, the library stays loaded: find that copy first. */
    HMODULE library = GetModuleHandleA(kOverrideLibrary);
    if (!library)
        library = LoadLibraryA(kOverrideLibrary);
    if (!library)
        return FALSE;
    GetBrMrStringProc getString = (GetBrMrStringProc)GetProcAddress(library, kOverrideExport);
    if (!getString)
        return FALSE;
    char moduleName[MAX_PATH];
    GetProgramName(moduleName, sizeof moduleName);
    return getString(moduleName, baseId, LanguageLangId(iCurrentLanguage), buffer,
                     (DWORD)size) == 0;
}

char *LoadLocalString(UINT baseId)
{
    char *buffer = szRing[iRingIndex];
    iRingIndex = (iRingIndex + 1) % LOCAL_STRING_RING;
    /* Zero the whole buffer: a NUL-separated list such as the save dialog's
     * filter then always ends in two NULs. */
    memset(buffer, 0, LOCAL_STRING_SIZE);

    if (baseId >= kFirstOverridableId) {
        const BOOL supplied = LoadOverrideString(baseId, buffer, LOCAL_STRING_SIZE);
        buffer[LOCAL_STRING_SIZE - 1] = '\0';
        if (supplied)
            return buffer;
        memset(buffer, 0, LOCAL_STRING_SIZE);
    }
    if (LoadStringA(hStringInstance, LocalStringId(baseId, iCurrentLanguage), buffer,
                    LOCAL_STRING_SIZE) > 0)
        return buffer;
    LoadStringA(hStringInstance, baseId, buffer, LOCAL_STRING_SIZE);
    return buffer;
}

WORD LocalResourceId(LocalResourceKind kind, WORD baseOrdinal)
{
    const WORD candidate = LocalResourceOrdinal(baseOrdinal, iCurrentLanguage);
    if (FindResourceA(hStringInstance, MAKEINTRESOURCEA(candidate), ResourceTypeOf(kind)))
        return candidate;
    return baseOrdinal;
}
