/* host_answer_watch.cpp - the thread that ends a run whose host holds one
 * message past its bound. The module's thread notes when a message goes out
 * and when its answer came; the watch looks every WATCH_STEP_MS. Both sides
 * decide under one lock, so either the answer counts (and the watch lets
 * the run go on) or the watch ends the run (and the module's thread, should
 * its call return meanwhile, waits for that end without touching the sink). */
#include "host_answer_watch.h"

#include "sink_failure.h"

namespace {

/* How often the watch looks: the run ends at most this much after the
 * bound. */
enum { WATCH_STEP_MS = 100 };

BOOL watchRunning;
CRITICAL_SECTION watchLock;
BOOL messageInFlight;
DWORD sentAt;
BOOL runEnded;

/* TRUE when the message in flight has waited its bound: the run is ended
 * from here on. */
BOOL AnswerOverdue(void)
{
    EnterCriticalSection(&watchLock);
    if (messageInFlight && GetTickCount() - sentAt >= HOST_ANSWER_MS)
        runEnded = TRUE;
    const BOOL overdue = runEnded;
    LeaveCriticalSection(&watchLock);
    return overdue;
}

DWORD WINAPI WatchHostAnswers(LPVOID)
{
    while (!AnswerOverdue())
        Sleep(WATCH_STEP_MS);
    NoteSinkFailure("the window does not answer", ERROR_TIMEOUT);
    TraceSinkFailure();
    /* Not ExitProcess: the module's thread is still inside the system's
     * send call, and the libraries' detach code may wait for a lock that
     * call holds. */
    TerminateProcess(GetCurrentProcess(), SINK_FAILURE_EXIT_CODE);
    return 0;
}

} // namespace

void StartHostAnswerWatch(void)
{
    if (watchRunning)
        return;
    InitializeCriticalSection(&watchLock);
    DWORD threadId = 0;
    HANDLE thread = CreateThread(NULL, 0, WatchHostAnswers, NULL, 0, &threadId);
    if (!thread) {
        DeleteCriticalSection(&watchLock);
        return;
    }
    CloseHandle(thread);
    watchRunning = TRUE;
}

void HostMessageSent(void)
{
    if (!watchRunning)
        return;
    EnterCriticalSection(&watchLock);
    sentAt = GetTickCount();
    messageInFlight = TRUE;
    LeaveCriticalSection(&watchLock);
}

void HostAnswerDone(void)
{
    if (!watchRunning)
        return;
    EnterCriticalSection(&watchLock);
    messageInFlight = FALSE;
    const BOOL ended = runEnded;
    LeaveCriticalSection(&watchLock);
    /* The watch is writing the failure line and ending the process. */
    if (ended)
        Sleep(INFINITE);
}
