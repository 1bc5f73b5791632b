/* override_text.cpp - the test stand-in for the host suite's string-override
 * library "OverrideText.DLL".
 *
 * Its one export, "_GetBrMrString@20", records every call as a line of the
 * file named by TALVIDRA_OVERRIDE_LOG and answers from the table in the file
 * named by TALVIDRA_OVERRIDE_TABLE (format in override_table.h). Without a
 * table every id answers 1, so the caller keeps its own texts. */
#include <windows.h>

#include "override_table.h"

namespace {

const DWORD kMaxTableBytes = 65536;

/* The value of an environment variable, or false when it is unset or too
 * long for the buffer. */
bool ReadEnvironment(const char *name, char *value, DWORD size)
{
    DWORD length = GetEnvironmentVariableA(name, value, size);
    return length > 0 && length < size;
}

void AppendLogLine(const char *moduleName, UINT id, UINT langId, const char *buffer,
                   UINT size)
{
    char logPath[MAX_PATH];
    if (!ReadEnvironment("TALVIDRA_OVERRIDE_LOG", logPath, sizeof logPath))
        return;
    char name[MAX_PATH];
    lstrcpynA(name, moduleName ? moduleName : "(null)", sizeof name);
    /* MAX_PATH characters of name plus the fixed text and four numbers. */
    char line[MAX_PATH + 100];
    int length = wsprintfA(line, "module=%s id=%u langid=0x%04X buffer=%s size=%u\r\n", name,
                           id, langId, buffer ? "set" : "null", size);
    HANDLE file = CreateFileA(logPath, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, line, (DWORD)length, &written, nullptr);
    CloseHandle(file);
}

/* The table file's bytes (at most kMaxTableBytes); 0 bytes when there is none. */
DWORD ReadTable(char *table)
{
    char tablePath[MAX_PATH];
    if (!ReadEnvironment("TALVIDRA_OVERRIDE_TABLE", tablePath, sizeof tablePath))
        return 0;
    HANDLE file = CreateFileA(tablePath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    DWORD read = 0;
    if (!ReadFile(file, table, kMaxTableBytes, &read, nullptr))
        read = 0;
    CloseHandle(file);
    return read;
}

} // namespace

/* Exported as "_GetBrMrString@20" through override_text.def. Returns 0 when
 * it wrote a replacement text into buffer, otherwise the table's answer
 * (1 for ids it does not list). */
extern "C" UINT WINAPI GetBrMrString(const char *moduleName, UINT id, UINT langId, char *buffer,
                                     UINT size)
{
    AppendLogLine(moduleName, id, langId, buffer, size);
    if (buffer == nullptr || size == 0)
        return 1;
    static char table[kMaxTableBytes];
    DWORD tableSize = ReadTable(table);
    OverrideAnswer answer = LookupOverride(table, tableSize, id, buffer, size);
    return answer.found ? answer.result : 1;
}
