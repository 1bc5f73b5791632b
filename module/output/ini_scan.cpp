/* ini_scan.cpp - line by line through an INI file's bytes (see ini_scan.h). */
#include "ini_scan.h"

#include <string.h>

namespace {

const unsigned char kByteOrderMark[] = {0xEF, 0xBB, 0xBF};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == 0x1A;
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c;
}

/* The first length characters of text equal word, letter case aside. */
bool SameWord(const char *text, size_t length, const char *word)
{
    if (strlen(word) != length)
        return false;
    for (size_t i = 0; i < length; ++i)
        if (Lower(text[i]) != Lower(word[i]))
            return false;
    return true;
}

/* text[begin, end) without the blanks around it. */
void Trim(const char *text, size_t *begin, size_t *end)
{
    while (*begin < *end && IsBlank(text[*begin]))
        ++*begin;
    while (*end > *begin && IsBlank(text[*end - 1]))
        --*end;
}

/* The value as the file shows it: up to its first line break, without the
 * blanks around it (a value's own line end becomes a line of its own). */
bool SameValue(const char *text, size_t begin, size_t end, const char *value)
{
    size_t valueEnd = 0;
    while (value[valueEnd] && value[valueEnd] != '\r' && value[valueEnd] != '\n')
        ++valueEnd;
    size_t valueBegin = 0;
    Trim(value, &valueBegin, &valueEnd);
    Trim(text, &begin, &end);
    return end - begin == valueEnd - valueBegin &&
           memcmp(text + begin, value + valueBegin, end - begin) == 0;
}

/* A section header "[name]": the name runs to the last ']'. */
bool IsHeaderOf(const IniScanLine &line, const char *section)
{
    if (line.cut || line.text[0] != '[')
        return false;
    const char *close = strrchr(line.text, ']');
    return close && SameWord(line.text + 1, (size_t)(close - line.text - 1), section);
}

bool IsKeyLine(const IniScanLine &line, const char *key, const char *value)
{
    const char *equals = strchr(line.text, '=');
    if (line.cut || !equals)
        return false;
    size_t keyBegin = 0, keyEnd = (size_t)(equals - line.text);
    Trim(line.text, &keyBegin, &keyEnd);
    return SameWord(line.text + keyBegin, keyEnd - keyBegin, key) &&
           SameValue(line.text, (size_t)(equals - line.text) + 1, strlen(line.text), value);
}

bool Is(const IniScanLine &line, const char *text)
{
    const size_t length = text ? strlen(text) : 0;
    return text && !line.cut && strlen(line.text) == length && memcmp(line.text, text, length) == 0;
}

/* The current line is complete: trimmed, judged and kept among the last. */
void EndLine(IniScan *scan)
{
    IniScanLine &line = scan->current;
    size_t begin = 0, end = strlen(line.text);
    Trim(line.text, &begin, &end);
    for (size_t i = begin; i < end; ++i)
        line.text[i - begin] = line.text[i];
    line.text[end - begin] = '\0';
    line.end = scan->offset;
    scan->inLine = 0;
    if (line.text[0] == '\0' && !line.cut)
        return;
    if (line.text[0] == '[')
        scan->inSection = scan->section && IsHeaderOf(line, scan->section);
    else if (scan->inSection && scan->key && IsKeyLine(line, scan->key, scan->value))
        scan->keyFound = 1;
    if (scan->lineCount > 0 && Is(scan->last[0], scan->first) && Is(line, scan->second))
        scan->pairFound = 1;
    for (int i = INI_SCAN_LAST_LINES - 1; i > 0; --i)
        scan->last[i] = scan->last[i - 1];
    scan->last[0] = line;
    ++scan->lineCount;
}

} // namespace

void IniScanStart(IniScan *scan, const char *section, const char *key, const char *value,
                  const char *first, const char *second)
{
    memset(scan, 0, sizeof *scan);
    scan->section = section;
    scan->key = value ? key : NULL;
    scan->value = value;
    scan->first = first;
    scan->second = second;
}

void IniScanFeed(IniScan *scan, const char *bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const char c = bytes[i];
        if (scan->offset < sizeof kByteOrderMark && scan->lineCount == 0 && !scan->inLine &&
            (unsigned char)c == kByteOrderMark[scan->offset]) {
            ++scan->offset;
            continue;
        }
        if (!scan->inLine) {
            memset(&scan->current, 0, sizeof scan->current);
            scan->current.start = scan->offset;
            scan->inLine = 1;
        }
        ++scan->offset;
        if (c == '\n') {
            EndLine(scan);
            continue;
        }
        const size_t used = strlen(scan->current.text);
        if (used + 1 < sizeof scan->current.text)
            scan->current.text[used] = c == '\0' ? ' ' : c;
        else
            scan->current.cut = 1;
    }
}

void IniScanEnd(IniScan *scan)
{
    if (scan->inLine)
        EndLine(scan);
}

int IniScanEndsWithPair(const IniScan *scan)
{
    return scan->lineCount >= 2 && Is(scan->last[1], scan->first) && Is(scan->last[0], scan->second);
}
