/* capture_output.h - where the capture program's text goes: its lines to
 * the standard output (a console, or wherever it is redirected), and the
 * drive-set text into the run's temporary file, whose first failed write
 * is kept as the run's failure (output/sink_failure.h). */
#ifndef TALVCAPT_CAPTURE_OUTPUT_H
#define TALVCAPT_CAPTURE_OUTPUT_H

#include <windows.h>

#include "capture_record.h"

/* The line and a line end on the standard output; nothing when there is
 * none. */
void PrintLine(const char *line);

/* The sinks of a record: the file's text into file (after a failed write
 * nothing more), the console lines through PrintLine. */
CaptureSinks CaptureSinksFor(HANDLE *file);

#endif
