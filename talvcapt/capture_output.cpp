/* capture_output.cpp - console lines and the file's text. */
#include "capture_output.h"

#include "output/sink_failure.h"

namespace {

void WriteAll(HANDLE handle, const char *text, DWORD length)
{
    DWORD written = 0;
    WriteFile(handle, text, length, &written, NULL);
}

void FileText(void *context, const char *text, size_t length)
{
    HANDLE file = *(HANDLE *)context;
    if (SinkFailed())
        return;
    DWORD written = 0;
    if (!WriteFile(file, text, (DWORD)length, &written, NULL))
        NoteSinkFailure("a write failed", GetLastError());
    else if (written != length)
        NoteSinkFailure("the disk is full", 0);
}

void ConsoleLine(void *, const char *line)
{
    PrintLine(line);
}

} // namespace

void PrintLine(const char *line)
{
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output == NULL || output == INVALID_HANDLE_VALUE)
        return;
    WriteAll(output, line, (DWORD)lstrlenA(line));
    WriteAll(output, "\r\n", 2);
}

CaptureSinks CaptureSinksFor(HANDLE *file)
{
    const CaptureSinks sinks = {file, FileText, ConsoleLine};
    return sinks;
}
