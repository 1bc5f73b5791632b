/* module_run.c - starting the module and waiting for it while this thread
 * keeps serving its messages.
 *
 * The waits are bounded per mode. The bounds come from run times measured
 * under Wine with the simulated driver on a machine of 100 drives of 30
 * attributes each, the largest machine measured, the slower of two
 * measurements: INI results 330 s, host list 151 s, HTML report 108 s. Each
 * is doubled for a slower machine or a slower driver, and the two file
 * modes add the 900 s a run may wait for its turn at the output file (copies
 * of the module already writing the same file; 900 s is the default of the
 * module's iOutputTurnWait setting, and a host whose module sets another
 * wait adds that one); the sum is rounded up to whole minutes. The own window counts as the host list until its
 * first report is shown. The self-report query writes nothing and took
 * well under a second: 30 s covers a slow start. */
#include "module_run.h"

#include "debug_output.h"

#define SECONDS 1000UL
#define MINUTES (60UL * SECONDS)

DWORD RunTimeoutMs(RunMode mode)
{
    switch (mode) {
    case RUN_INI:
        return 26UL * MINUTES;              /* 2 x 330 s + 900 s = 1560 s */
    case RUN_HTML:
        return 19UL * MINUTES;              /* 2 x 108 s + 900 s = 1116 s */
    case RUN_LIST:
    case RUN_WINDOW:
        return 6UL * MINUTES;               /* 2 x 151 s = 302 s */
    case RUN_SELFREPORT:
        return 30UL * SECONDS;
    }
    return 6UL * MINUTES;
}

static void SetReason(char *why, int whySize, const char *text)
{
    if (why && whySize > 0)
        lstrcpynA(why, text, whySize);
}

BOOL BuildCommandLine(RunMode mode, const char *modulePath, const char *outputFile, HWND list,
                      char *out, int outSize, char *why, int whySize)
{
    /* The largest tail: 55 characters of launch values, "FN=" and 259
     * characters of file name. */
    char tail[340];
    const char *p;

    if (lstrlenA(modulePath) >= MAX_PATH) {
        SetReason(why, whySize, "the module's path is too long");
        return FALSE;
    }
    switch (mode) {
    case RUN_HTML:
    case RUN_INI:
        /* FN ends at the first blank and is cut after 259 characters. */
        if (!outputFile || !outputFile[0] || lstrlenA(outputFile) > 259) {
            SetReason(why, whySize, "the output file needs a name of 1 to 259 characters");
            return FALSE;
        }
        for (p = outputFile; *p; ++p) {
            if (*p == ' ' || *p == '\t') {
                SetReason(why, whySize, "the output file's name holds a blank");
                return FALSE;
            }
        }
        wsprintfA(tail, "W=00000000 X=0000 Y=0000 X2=0000 Y2=0000 A=0 F=%s FN=%s",
                  mode == RUN_HTML ? "40000000" : "20000000", outputFile);
        break;
    case RUN_LIST:
        if (!IsWindow(list)) {
            SetReason(why, whySize, "the host list needs an existing edit control");
            return FALSE;
        }
        wsprintfA(tail, "W=%08lX X=0000 Y=0000 X2=0000 Y2=0000 A=0",
                  (unsigned long)(ULONG_PTR)list);
        break;
    case RUN_WINDOW:
        lstrcpynA(tail, "W=00000000 X=0000 Y=0000 X2=0000 Y2=0000 A=0", sizeof tail);
        break;
    case RUN_SELFREPORT:
        lstrcpynA(tail, "SELFREPORT", sizeof tail);
        break;
    }
    /* Quotes, a blank and the NUL besides the path and the tail. */
    if (lstrlenA(modulePath) + lstrlenA(tail) + 4 > outSize) {
        SetReason(why, whySize, "the command line does not fit");
        return FALSE;
    }
    wsprintfA(out, "\"%s\" %s", modulePath, tail);
    return TRUE;
}

/* Dispatches every message waiting in this thread's queue, the messages the
 * module sends to the host's control included. A WM_QUIT is kept in *quit
 * (its code in *quitCode) for the host's own message loop, which gets it
 * back once the wait is over: the module may still be writing into the
 * host's control, so the pumping goes on until it ends. */
static void PumpMessages(BOOL *quit, int *quitCode)
{
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            *quit = TRUE;
            *quitCode = (int)msg.wParam;
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

/* The own-window mode is under way once the module shows its report window
 * (class BRMRWAPP) and its first report is complete. A message box of the
 * module, such as the one it shows when its window cannot be made, is not
 * that window. */
typedef struct {
    DWORD processId;
    HWND found;
} WindowSearch;

static BOOL CALLBACK FindShownWindow(HWND window, LPARAM param)
{
    WindowSearch *search = (WindowSearch *)param;
    DWORD owner = 0;
    char className[16];
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && IsWindowVisible(window) &&
        GetClassNameA(window, className, sizeof className) &&
        lstrcmpA(className, "BRMRWAPP") == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

static HWND ModuleWindowShown(DWORD processId)
{
    WindowSearch search;
    search.processId = processId;
    search.found = NULL;
    EnumWindows(FindShownWindow, (LPARAM)&search);
    return search.found;
}

/* The window shows before its first report is written, and the window's
 * thread answers no message until the report is complete: the answer to
 * WM_NULL says it is. */
static BOOL FirstReportComplete(HWND frame, DWORD waitMs)
{
    DWORD_PTR answer;
    return SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_BLOCK, waitMs, &answer) != 0;
}

void RunModule(RunMode mode, char *commandLine, const char *moduleFolder, RunOutcome *outcome)
{
    STARTUPINFOA startup;
    PROCESS_INFORMATION process;
    HANDLE waits[2];
    DWORD started, count;
    HWND frame;
    BOOL quit = FALSE;
    int quitCode = 0;

    ZeroMemory(outcome, sizeof *outcome);
    outcome->timeoutMs = RunTimeoutMs(mode);
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    if (!CreateProcessA(NULL, commandLine, NULL, NULL, FALSE, 0, NULL, moduleFolder, &startup,
                        &process)) {
        outcome->end = ENDED_NOT_STARTED;
        wsprintfA(outcome->reason, "the module could not be started (error %lu)",
                  GetLastError());
        return;
    }
    CloseHandle(process.hThread);
    waits[0] = process.hProcess;
    waits[1] = DebugLineReady();
    count = waits[1] ? 2 : 1;

    started = GetTickCount();
    for (;;) {
        DWORD elapsed = GetTickCount() - started;
        DWORD slice, wait;
        if (elapsed >= outcome->timeoutMs) {
            TerminateProcess(process.hProcess, 1);
            WaitForSingleObject(process.hProcess, 5UL * SECONDS);
            outcome->end = ENDED_TIMED_OUT;
            wsprintfA(outcome->reason, "no end within %lu s: the module was ended",
                      outcome->timeoutMs / SECONDS);
            break;
        }
        /* The own window is looked for every tenth of a second. */
        slice = outcome->timeoutMs - elapsed;
        if (mode == RUN_WINDOW && slice > 100)
            slice = 100;
        wait = MsgWaitForMultipleObjects(count, waits, FALSE, slice, QS_ALLINPUT);
        if (wait == WAIT_OBJECT_0) {
            /* The module writes its line before it ends: it is in the
             * section already when the end is seen first. */
            if (count == 2 && WaitForSingleObject(waits[1], 0) == WAIT_OBJECT_0)
                TakeDebugLine(process.dwProcessId, outcome->causeLine,
                              sizeof outcome->causeLine);
            outcome->end = ENDED_EXITED;
            GetExitCodeProcess(process.hProcess, &outcome->exitCode);
            break;
        }
        if (count == 2 && wait == WAIT_OBJECT_0 + 1)
            TakeDebugLine(process.dwProcessId, outcome->causeLine, sizeof outcome->causeLine);
        else if (wait == WAIT_OBJECT_0 + count)
            PumpMessages(&quit, &quitCode);
        if (mode == RUN_WINDOW && (frame = ModuleWindowShown(process.dwProcessId)) != NULL &&
            FirstReportComplete(frame, outcome->timeoutMs - elapsed)) {
            outcome->end = ENDED_WINDOW_OPEN;
            break;
        }
    }
    outcome->waitedMs = GetTickCount() - started;
    CloseHandle(process.hProcess);
    if (quit)
        PostQuitMessage(quitCode);
}
