/* ini_whole.cpp - the check sections of an INI results file and the
 * reading back of the file (see ini_whole.h). */
#include "ini_whole.h"

#include "ini_scan.h"
#include "sink_failure.h"

namespace {

const char kFirstSection[] = "~TALVIDRA first check";
const char kFirstHeader[] = "[~TALVIDRA first check]";
const char kLastSection[] = "~TALVIDRA last check";
const char kLastHeader[] = "[~TALVIDRA last check]";
const char kCheckKey[] = "whole";
const char kCheckValue[] = "1";
const char kCheckLine[] = "whole=1";
const char kNotWhole[] = "the file as written is not whole";

enum { READ_CHUNK_SIZE = 4096 };

/* The last check section is in the file (static: one run per process, and
 * the report path does not allocate). */
BOOL placed;
char chunk[READ_CHUNK_SIZE];

BOOL Refuse(const char *cause, DWORD error)
{
    NoteSinkFailure(cause, error);
    return FALSE;
}

BOOL WriteCheck(const char *path, const char *section, const char *value)
{
    if (!WritePrivateProfileStringA(section, value ? kCheckKey : NULL, value, path))
        return Refuse("a write failed", GetLastError());
    /* Writes what the profile cache still holds (the 9x family keeps it). */
    WritePrivateProfileStringA(NULL, NULL, NULL, path);
    return TRUE;
}

/* The file's bytes through the scan; its size in *size. */
BOOL ScanFile(const char *path, IniScan *scan, DWORD *size)
{
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return Refuse(kNotWhole, GetLastError());
    DWORD read = 0;
    BOOL ok;
    while ((ok = ReadFile(file, chunk, sizeof chunk, &read, NULL)) && read > 0)
        IniScanFeed(scan, chunk, read);
    const DWORD error = ok ? 0 : GetLastError();
    *size = scan->offset;
    CloseHandle(file);
    IniScanEnd(scan);
    return ok ? TRUE : Refuse(kNotWhole, error);
}

} // namespace

void IniWholeReset(void)
{
    placed = FALSE;
}

BOOL IniWholeBeforeKey(const char *path)
{
    return placed || WriteCheck(path, kFirstSection, kCheckValue);
}

BOOL IniWholeAfterKey(const char *path, const char *section, const char *key, const char *value)
{
    if (placed)
        return TRUE;
    if (!WriteCheck(path, kLastSection, kCheckValue))
        return FALSE;
    static IniScan scan;
    IniScanStart(&scan, section, key, value, kFirstHeader, kCheckLine);
    DWORD size = 0;
    if (!ScanFile(path, &scan, &size))
        return FALSE;
    if (!scan.pairFound || !scan.keyFound)
        return Refuse(kNotWhole, 0);
    if (!WriteCheck(path, kFirstSection, NULL))
        return FALSE;
    placed = TRUE;
    return TRUE;
}

BOOL IniWholeEnd(const char *path)
{
    if (!placed)
        return TRUE;
    static IniScan scan;
    IniScanStart(&scan, NULL, NULL, NULL, kLastHeader, kCheckLine);
    DWORD size = 0;
    if (!ScanFile(path, &scan, &size))
        return FALSE;
    if (!IniScanEndsWithPair(&scan))
        return Refuse(kNotWhole, 0);
    /* What lies before the check section: up to the end of the line before
     * it, and perhaps blank lines the profile call wrote between them. */
    const DWORD sectionStart = scan.last[1].start;
    const DWORD contentEnd = scan.lineCount > 2 ? scan.last[2].end : 0;
    if (!WriteCheck(path, kLastSection, NULL))
        return FALSE;
    placed = FALSE;
    IniScanStart(&scan, NULL, NULL, NULL, NULL, NULL);
    if (!ScanFile(path, &scan, &size))
        return FALSE;
    if (size < contentEnd || size > sectionStart)
        return Refuse(kNotWhole, 0);
    return TRUE;
}
