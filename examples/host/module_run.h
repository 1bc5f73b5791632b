/* module_run.h - how the example host starts the module and waits for it.
 *
 * One call per run: build the command line of the chosen mode, start the
 * module, keep this thread's messages flowing while it runs (in the host-list
 * mode the module writes into a control of this thread, and every one of its
 * edit-control messages waits until this thread serves it), and give back
 * how the run ended. */
#ifndef EXAMPLE_HOST_MODULE_RUN_H
#define EXAMPLE_HOST_MODULE_RUN_H

#include <windows.h>

/* The five ways a host starts the module. */
typedef enum {
    RUN_HTML,        /* HTML report into a file */
    RUN_INI,         /* INI results into a file */
    RUN_LIST,        /* the report appended to the host's edit control */
    RUN_WINDOW,      /* the module's own report window */
    RUN_SELFREPORT   /* the self-report query */
} RunMode;

/* How one start of the module ended, as far as the wait can tell. */
typedef enum {
    ENDED_EXITED,        /* the module ended; exitCode holds its code */
    ENDED_WINDOW_OPEN,   /* own window: the module runs on with its window shown */
    ENDED_TIMED_OUT,     /* no end within the mode's time; the module was ended */
    ENDED_NOT_STARTED    /* the command line could not be built or the start failed */
} RunEnd;

typedef struct {
    RunEnd end;
    DWORD exitCode;          /* ENDED_EXITED only */
    DWORD waitedMs;          /* from the start to the end of the wait */
    DWORD timeoutMs;         /* the bound the wait had */
    char reason[160];        /* ENDED_NOT_STARTED, ENDED_TIMED_OUT: what happened */
    char causeLine[512];     /* the module's debug line ("TALVIDRA: ..."), or "" */
} RunOutcome;

/* How long the host waits for a run of the mode, in milliseconds. */
DWORD RunTimeoutMs(RunMode mode);

/* Builds the command line: the module's path in double quotes, a blank and
 * the mode's tail. outputFile is the FN of the file modes (a full path
 * without blanks, at most 259 characters), list the host's edit control of
 * the host-list mode. FALSE, with why, when a value cannot be passed. */
BOOL BuildCommandLine(RunMode mode, const char *modulePath, const char *outputFile, HWND list,
                      char *out, int outSize, char *why, int whySize);

/* Starts the module with the command line, with moduleFolder as its current
 * folder (a library the module loads by name is then never one of the
 * host's current folder), and waits for the mode's end, serving this
 * thread's messages and taking the module's debug line all the while. The
 * own window's end is its first report complete. */
void RunModule(RunMode mode, char *commandLine, const char *moduleFolder, RunOutcome *outcome);

#endif
