/* sink_failure.cpp - the first failure of the run's sink and its one
 * debugger line. The module has no log and runs unattended: a debugger or a
 * trace viewer shows the line, the host sees the exit code. */
#include "sink_failure.h"

namespace {

/* "TALVIDRA: the report did not reach " (35), the sink (at most
 * MAX_PATH - 1), ": " (2), a cause of at most CAUSE_SIZE - 1, " (error "
 * and ten digits and ")" (19), the line end: the line fits LINE_SIZE. */
enum { CAUSE_SIZE = 80, LINE_SIZE = 512 };

BOOL watching;
BOOL failed;
char sinkName[MAX_PATH];
char failureCause[CAUSE_SIZE];
DWORD failureError;
char failureLine[LINE_SIZE];

} // namespace

void SinkFailureWatch(const char *sink)
{
    watching = TRUE;
    failed = FALSE;
    lstrcpynA(sinkName, sink ? sink : "", sizeof sinkName);
}

void NoteSinkFailure(const char *cause, DWORD error)
{
    if (!watching || failed)
        return;
    failed = TRUE;
    lstrcpynA(failureCause, cause ? cause : "", sizeof failureCause);
    failureError = error;
    if (error != 0)
        wsprintfA(failureLine, "TALVIDRA: the report did not reach %s: %s (error %lu)\n",
                  sinkName, failureCause, (unsigned long)error);
    else
        wsprintfA(failureLine, "TALVIDRA: the report did not reach %s: %s\n", sinkName,
                  failureCause);
}

BOOL SinkFailed(void)
{
    return failed;
}

const char *SinkFailureCause(DWORD *error)
{
    *error = failed ? failureError : 0;
    return failed ? failureCause : "";
}

void TraceSinkFailure(void)
{
    if (failed)
        OutputDebugStringA(failureLine);
}
