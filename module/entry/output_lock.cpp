/* output_lock.cpp - the turn at an output file: a named mutex of the file's
 * full path, waited for with a bound and released on leaving the scope. */
#include "output_lock.h"

#include "output_lock_name.h"

namespace {

/* Wider than any path the ANSI file calls open, so a full path is never cut. */
enum { FULL_PATH_SIZE = 1024, TRACE_SIZE = 512 };

/* The file's full path as the file system compares names: "." and ".."
 * segments resolved, relative to the current folder, in capitals (in the
 * ANSI code page, whole double-byte characters). Falls back to the name as
 * given when it has no full path that fits. */
void FoldedFullPath(const char *file, char *fullPath)
{
    const DWORD length = GetFullPathNameA(file, FULL_PATH_SIZE, fullPath, NULL);
    if (length == 0 || length >= FULL_PATH_SIZE)
        lstrcpynA(fullPath, file, FULL_PATH_SIZE);
    CharUpperBuffA(fullPath, (DWORD)lstrlenA(fullPath));
}

/* The module has no log; a debugger or a trace viewer shows this line.
 * why is one of the short texts below, file is shown cut to MAX_PATH - 1
 * characters: the line fits TRACE_SIZE. */
void TraceNoTurn(const char *why, const char *file)
{
    char shown[MAX_PATH];
    lstrcpynA(shown, file, sizeof shown);
    char line[TRACE_SIZE];
    wsprintfA(line, "TALVIDRA: %s %s; the report is written without the turn\n", why, shown);
    OutputDebugStringA(line);
}

} // namespace

OutputFileLock::OutputFileLock(const char *outputFile, DWORD waitMs)
    : mutex_(NULL), owned_(false)
{
    char fullPath[FULL_PATH_SIZE];
    FoldedFullPath(outputFile, fullPath);
    char name[OUTPUT_LOCK_NAME_SIZE];
    OutputLockName(fullPath, name);

    mutex_ = CreateMutexA(NULL, FALSE, name);
    if (!mutex_) {
        TraceNoTurn("no lock could be made for", outputFile);
        return;
    }
    const DWORD waited = WaitForSingleObject(mutex_, waitMs);
    owned_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    if (!owned_)
        TraceNoTurn("another copy kept its turn too long at", outputFile);
}

OutputFileLock::~OutputFileLock()
{
    if (owned_)
        ReleaseMutex(mutex_);
    if (mutex_)
        CloseHandle(mutex_);
}
