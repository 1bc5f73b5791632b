/* override_table.cpp - finding an id in the answer table and decoding its
 * text into a bounded buffer. */
#include "override_table.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

/* Reads a decimal number at [p, end); false when there is no digit or it
 * does not fit 32 bits. */
bool ReadNumber(const char *&p, const char *end, unsigned *value)
{
    unsigned long long number = 0;
    const char *start = p;
    while (p < end && IsDigit(*p)) {
        number = number * 10 + (unsigned)(*p - '0');
        if (number > 0xFFFFFFFFull)
            return false;
        ++p;
    }
    *value = (unsigned)number;
    return p != start;
}

char Unescape(char c)
{
    switch (c) {
    case 'r': return '\r';
    case 'n': return '\n';
    case 't': return '\t';
    default: return c;
    }
}

void DecodeText(const char *p, const char *end, char *buffer, size_t bufferSize)
{
    if (bufferSize == 0)
        return;
    size_t kept = 0;
    while (p < end && kept < bufferSize - 1) {
        char c = *p++;
        if (c == '\\' && p < end)
            c = Unescape(*p++);
        buffer[kept++] = c;
    }
    buffer[kept] = '\0';
}

/* One line "id[!result]=text"; true and the answer when it is id's entry. */
bool MatchLine(const char *p, const char *end, unsigned id, OverrideAnswer *answer,
               const char **text)
{
    unsigned lineId = 0;
    if (!ReadNumber(p, end, &lineId) || lineId != id)
        return false;
    unsigned result = 0;
    if (p < end && *p == '!') {
        ++p;
        if (!ReadNumber(p, end, &result))
            return false;
    }
    if (p >= end || *p != '=')
        return false;
    answer->found = true;
    answer->result = result;
    *text = p + 1;
    return true;
}

} // namespace

OverrideAnswer LookupOverride(const char *table, size_t size, unsigned id, char *buffer,
                              size_t bufferSize)
{
    OverrideAnswer answer = {false, 1};
    const char *end = table + size;
    for (const char *line = table; line < end;) {
        const char *lineEnd = line;
        while (lineEnd < end && *lineEnd != '\n' && *lineEnd != '\r')
            ++lineEnd;
        const char *text = nullptr;
        if (MatchLine(line, lineEnd, id, &answer, &text)) {
            DecodeText(text, lineEnd, buffer, bufferSize);
            return answer;
        }
        line = lineEnd;
        while (line < end && (*line == '\n' || *line == '\r'))
            ++line;
    }
    return answer;
}
