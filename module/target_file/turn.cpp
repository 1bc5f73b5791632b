/* turn.cpp - the turn at an output file: a named mutex of the file's
 * identity, waited for with a bound and released on leaving the scope. */
#include "turn.h"

#include "identity_names.h"

OutputFileLock::OutputFileLock(const char *identity, DWORD waitMs)
    : mutex_(NULL), owned_(false)
{
    char name[OUTPUT_LOCK_NAME_SIZE];
    OutputLockName(identity, name);
    mutex_ = CreateMutexA(NULL, FALSE, name);
    if (!mutex_)
        return;
    const DWORD waited = WaitForSingleObject(mutex_, waitMs);
    owned_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
}

OutputFileLock::~OutputFileLock()
{
    if (owned_)
        ReleaseMutex(mutex_);
    if (mutex_)
        CloseHandle(mutex_);
}
