/* debug_output.c - the session's debug-output listener (see debug_output.h). */
#include "debug_output.h"

#include <string.h>

typedef struct {
    DWORD processId;
    char text[4096 - sizeof(DWORD)];
} DebugBuffer;

static HANDLE g_bufferReady, g_dataReady;
static const DebugBuffer *g_buffer;

BOOL ListenToDebugOutput(void)
{
    HANDLE section;
    if (g_buffer)
        return TRUE;
    if (GetVersion() & 0x80000000UL)
        return FALSE;
    g_bufferReady = CreateEventA(NULL, FALSE, FALSE, "DBWIN_BUFFER_READY");
    g_dataReady = CreateEventA(NULL, FALSE, FALSE, "DBWIN_DATA_READY");
    section = CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, 0,
                                 sizeof(DebugBuffer), "DBWIN_BUFFER");
    if (!g_bufferReady || !g_dataReady || !section || GetLastError() == ERROR_ALREADY_EXISTS)
        return FALSE;
    g_buffer = (const DebugBuffer *)MapViewOfFile(section, FILE_MAP_READ, 0, 0, 0);
    if (!g_buffer)
        return FALSE;
    SetEvent(g_bufferReady);
    return TRUE;
}

HANDLE DebugLineReady(void)
{
    return g_buffer ? g_dataReady : NULL;
}

void TakeDebugLine(DWORD processId, char *line, int lineSize)
{
    if (!g_buffer)
        return;
    if (g_buffer->processId == processId && strncmp(g_buffer->text, "TALVIDRA: ", 10) == 0)
        lstrcpynA(line, g_buffer->text, lineSize);
    SetEvent(g_bufferReady);
}
