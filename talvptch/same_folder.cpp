/* same_folder.cpp - two folders compared in the one form the system gives
 * each. GetShortPathNameA, not GetLongPathNameA, puts the names in one
 * form: both undo the difference between a long and an 8.3 name, and the
 * short form is there on every Windows this program runs on, Windows 95 and
 * NT 4 included, which have no GetLongPathNameA. */
#include "same_folder.h"

#include <string.h>
#include <windows.h>

#include "dir_rules.h"
#include "folder_checks.h"
#include "probe_file.h"

namespace {

bool Exists(const char *path)
{
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

/* The form of folder that is compared where no probe can be made, in
 * result (MAX_PATH bytes); false when some step fails or its answer does
 * not fit. */
bool ResolveFolder(const char *folder, char *result)
{
    char given[MAX_PATH];
    char full[MAX_PATH];
    char shortForm[MAX_PATH];
    if (FolderWithBackslash(given, sizeof given, folder) != 0)
        return false;
    char *filePart;
    DWORD length = GetFullPathNameA(given, MAX_PATH, full, &filePart);
    if (length == 0 || length >= MAX_PATH)
        return false;
    length = GetShortPathNameA(full, shortForm, MAX_PATH);
    if (length == 0 && GetLastError() == ERROR_NOT_SUPPORTED)
        lstrcpynA(shortForm, full, MAX_PATH);
    else if (length == 0 || length >= MAX_PATH)
        return false;
    /* LCMapStringA upper-cases by the file system's rules unless asked for
     * linguistic casing; -1: the text with its terminator. */
    return LCMapStringA(LOCALE_SYSTEM_DEFAULT, LCMAP_UPPERCASE, shortForm, -1, result, MAX_PATH) != 0;
}

/* The two folders in the form ResolveFolder gives. */
FolderForms CompareForms(const char *first, const char *second)
{
    char firstForm[MAX_PATH];
    char secondForm[MAX_PATH];
    FolderForms forms = {false, false};
    forms.resolved = ResolveFolder(first, firstForm) && ResolveFolder(second, secondForm);
    forms.sameText = forms.resolved && SameFolderText(firstForm, secondForm);
    return forms;
}

} // namespace

FolderMatch IdentifyFolder(const char *folder, const char *ownFolder)
{
    char probe[MAX_PATH];
    unsigned long error;
    ProbeSighting sighting = {false, false, false, false, false};
    sighting.made = MakeProbeFile(ownFolder, probe, &error);
    if (!sighting.made) {
        const FolderForms forms = CompareForms(folder, ownFolder);
        return JudgeFolders(&sighting, &forms);
    }
    const char *probeName = strrchr(probe, '\\');
    char seen[MAX_PATH];
    sighting.named = probeName && JoinFolderName(seen, sizeof seen, folder, probeName + 1) == 0;
    sighting.foundThere = sighting.named && Exists(seen);
    sighting.removed = DeleteFileA(probe) != 0;
    sighting.stillThere = sighting.named && Exists(seen);
    const FolderForms unused = {false, false};
    return JudgeFolders(&sighting, &unused);
}
