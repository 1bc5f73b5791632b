/* sink_failure.h - whether the run's report reached its sink whole.
 *
 * A file-mode run and a run into the host's edit control name their sink
 * first (SinkFailureWatch); from then on the first failure of a sink (a
 * write refused, the disk full, the host's control gone, not answering or
 * taking no more text) is kept with its cause, and the sinks write nothing
 * more for the rest of the run: the report's lines are made as before, but
 * a report that did not arrive whole is not continued past its gap. The
 * launch turns a failure into exit code 1 and one debugger line. The own
 * window names no sink: its list notices its own limits. */
#ifndef TALVIDRA_SINK_FAILURE_H
#define TALVIDRA_SINK_FAILURE_H

#include <windows.h>

/* Exit code of a run whose report did not reach its sink whole. */
enum { SINK_FAILURE_EXIT_CODE = 1 };

/* From now on failures count; sink names the file or window (cut to
 * MAX_PATH - 1 characters in the line). No failure is kept yet. */
void SinkFailureWatch(const char *sink);
/* Keeps the first failure: cause is a short fixed text, error the system's
 * error code (0: none shown). Does nothing before SinkFailureWatch. */
void NoteSinkFailure(const char *cause, DWORD error);
/* A failure has been kept: the sinks write nothing more. */
BOOL SinkFailed(void);
/* The kept failure's cause, and its error code in *error (0: none); an
 * empty cause and 0 while none is kept. */
const char *SinkFailureCause(DWORD *error);
/* Writes the one debugger line of the kept failure:
 * "TALVIDRA: the report did not reach <sink>: <cause>[ (error <n>)]". */
void TraceSinkFailure(void);

#endif
