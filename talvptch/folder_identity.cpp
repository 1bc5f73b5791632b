/* folder_identity.cpp - the own-folder decision. */
#include "folder_identity.h"

#include <stddef.h>

FolderMatch JudgeFolders(const ProbeSighting *probe, const FolderForms *forms)
{
    if (!probe->made) {
        if (!forms->resolved)
            return FOLDERS_UNRESOLVED;
        return forms->sameText ? FOLDERS_SAME : FOLDERS_DIFFERENT;
    }
    if (!probe->named || !probe->removed)
        return FOLDERS_UNRESOLVED;
    /* A file of that name that was already in the other folder stays when
     * the probe goes: only one that goes with it is the probe itself. */
    return probe->foundThere && !probe->stillThere ? FOLDERS_SAME : FOLDERS_DIFFERENT;
}

bool MayPatchFolder(FolderMatch match, const char **reason)
{
    switch (match) {
    case FOLDERS_DIFFERENT:
        return true;
    case FOLDERS_SAME:
        *reason = "this program lies in the Brindmoor directory";
        return false;
    case FOLDERS_UNRESOLVED:
        break;
    }
    *reason = "the Brindmoor directory cannot be located";
    return false;
}
