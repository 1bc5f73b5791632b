/* debug_output.h - the module's debug line, received as the session's
 * debug-output listener rather than as the module's debugger: a debugger's
 * thread stops serving the messages the module sends to the host's control.
 *
 * On the NT family OutputDebugStringA of a process without a debugger hands
 * its line to the one listener of the session through the section
 * "DBWIN_BUFFER" (the writer's process id, then the line) and two events:
 * the listener sets "DBWIN_BUFFER_READY" when the section is free, the
 * writer sets "DBWIN_DATA_READY" once its line is in it. Windows 95, 98 and
 * Me have no such section: there the host has the exit code alone. */
#ifndef EXAMPLE_HOST_DEBUG_OUTPUT_H
#define EXAMPLE_HOST_DEBUG_OUTPUT_H

#include <windows.h>

/* Becomes the listener. FALSE on Windows 95/98/Me, and when another
 * listener (a debug-output viewer) holds the section. */
BOOL ListenToDebugOutput(void);

/* The event the writer sets once a line is in the section, for the host's
 * wait; NULL when not listening. */
HANDLE DebugLineReady(void);

/* Takes the line in the section: kept in line (lineSize bytes) when the
 * module processId wrote it and it is the module's ("TALVIDRA: ..."),
 * dropped otherwise; then frees the section for the next line. */
void TakeDebugLine(DWORD processId, char *line, int lineSize);

#endif
