/* leftovers.cpp - telling a run's own leftovers, and the choice between
 * putting the old files back and finishing. */
#include "leftovers.h"

#include <string.h>

namespace {

/* The work file of name in work, added in its place when it is not there
 * yet; NULL when work is full. */
WorkFile *WorkFileOf(WorkFiles *work, const char *name)
{
    size_t place = 0;
    for (; place < work->count; ++place) {
        const int order = CompareFileNames(work->files[place].name, name);
        if (order == 0)
            return &work->files[place];
        if (order > 0)
            break;
    }
    if (work->count >= MODULE_FILES_MAX)
        return NULL;
    for (size_t i = work->count; i > place; --i)
        work->files[i] = work->files[i - 1];
    ++work->count;
    WorkFile *file = &work->files[place];
    memset(file, 0, sizeof *file);
    /* An entry's name fits MODULE_NAME_SIZE, and the module file's name is
     * a part of it. */
    memcpy(file->name, name, strlen(name) + 1);
    return file;
}

/* Sets the role's flag of file; false when it was set already or the
 * file would have both an old file and a mark. */
bool TakeRole(WorkFile *file, WorkRole role)
{
    bool *flag = role == WORK_NEW ? &file->hasNew : role == WORK_OLD ? &file->hasOld : &file->hasMark;
    if (*flag)
        return false;
    *flag = true;
    return !(file->hasOld && file->hasMark);
}

} // namespace

bool IsOwnWorkFile(const FileFacts *facts, WorkRole role, bool probeOwnerKnown)
{
    const bool empty = role == WORK_PROBE || role == WORK_MARK;
    if (facts->folder || facts->reparsePoint || facts->links != 1 || (empty && facts->size != 0))
        return false;
    /* Owners count only where the system keeps them: there the owner must
     * be the one a file made now gets. */
    if (facts->ownerKnown != probeOwnerKnown)
        return false;
    return !facts->ownerKnown || facts->sameOwner;
}

void AddLeftover(Leftovers *found, const char *entry, bool own)
{
    const size_t length = strlen(entry);
    if (found->count >= LEFTOVERS_MAX || length >= MODULE_NAME_SIZE) {
        found->tooMany = true;
        return;
    }
    size_t place = found->count;
    while (place > 0 && CompareFileNames(found->items[place - 1].entry, entry) > 0) {
        found->items[place] = found->items[place - 1];
        --place;
    }
    Leftover *item = &found->items[place];
    memcpy(item->entry, entry, length + 1);
    item->own = own;
    ++found->count;
}

Recovery ChooseRecovery(const Leftovers *found, WorkFiles *work, size_t *foreign)
{
    work->count = 0;
    *foreign = 0;
    if (found->tooMany)
        return RECOVERY_TOO_MANY;
    for (size_t i = 0; i < found->count; ++i) {
        const Leftover *item = &found->items[i];
        *foreign = i;
        WorkRole role;
        const char *name;
        if (!item->own || !ParseWorkName(item->entry, &role, &name))
            return RECOVERY_FOREIGN;
        if (role == WORK_PROBE)
            continue;
        WorkFile *file = WorkFileOf(work, name);
        if (!file)
            return RECOVERY_TOO_MANY;
        if (!TakeRole(file, role))
            return RECOVERY_FOREIGN;
    }
    *foreign = 0;
    if (found->count == 0)
        return RECOVERY_NONE;
    for (size_t i = 0; i < work->count; ++i) {
        if (work->files[i].hasNew)
            return RECOVERY_UNDO;
    }
    return RECOVERY_FINISH;
}
