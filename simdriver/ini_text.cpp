/* ini_text.cpp - section and key lookup in the text of a drive-set file. */
#include "ini_text.h"

#include "ascii_text.h"

namespace {

struct Span {
    const char *begin;
    const char *end;
};

int IsLineEnd(char c)
{
    return c == '\r' || c == '\n' || c == '\0';
}

Span Trimmed(const char *begin, const char *end)
{
    while (begin < end && IsBlank(*begin))
        ++begin;
    while (end > begin && IsBlank(end[-1]))
        --end;
    return Span{begin, end};
}

/* The next line at or after *cursor (before end), trimmed; moves *cursor
 * past it. Returns 0 when no text is left. */
int NextLine(const char **cursor, const char *end, Span *line)
{
    const char *p = *cursor;
    while (p < end && IsLineEnd(*p))
        ++p;
    if (p == end)
        return 0;
    const char *lineEnd = p;
    while (lineEnd < end && !IsLineEnd(*lineEnd))
        ++lineEnd;
    *line = Trimmed(p, lineEnd);
    *cursor = lineEnd;
    return 1;
}

/* 1 and the trimmed name when the line is a section header. */
int HeaderName(const Span &line, Span *name)
{
    if (line.begin == line.end || *line.begin != '[')
        return 0;
    const char *close = line.begin + 1;
    while (close < line.end && *close != ']')
        ++close;
    if (close == line.end)
        return 0;
    *name = Trimmed(line.begin + 1, close);
    return 1;
}

int SpanEqualsNoCase(const Span &span, const char *word)
{
    return EqualsNoCase(span.begin, (size_t)(span.end - span.begin), word);
}

} // namespace

int IniFindSection(const char *text, size_t length, const char *name, IniSection *section)
{
    const char *cursor = text;
    const char *end = text + length;
    if (length >= 3 && (unsigned char)text[0] == 0xEF && (unsigned char)text[1] == 0xBB &&
        (unsigned char)text[2] == 0xBF)
        cursor += 3;
    Span line;
    while (NextLine(&cursor, end, &line)) {
        Span header;
        if (!HeaderName(line, &header) || !SpanEqualsNoCase(header, name))
            continue;
        section->begin = cursor;
        section->end = end;
        Span next;
        while (NextLine(&cursor, end, &next)) {
            if (HeaderName(next, &header)) {
                section->end = next.begin;
                break;
            }
        }
        return 1;
    }
    return 0;
}

int IniReadValue(const IniSection *section, const char *key, char *value, size_t valueSize)
{
    const char *cursor = section->begin;
    Span line;
    while (NextLine(&cursor, section->end, &line)) {
        const char *equals = line.begin;
        while (equals < line.end && *equals != '=')
            ++equals;
        if (equals == line.end || !SpanEqualsNoCase(Trimmed(line.begin, equals), key))
            continue;
        const char *valueEnd = equals + 1;
        while (valueEnd < line.end &&
               !(*valueEnd == ';' && (valueEnd == equals + 1 || IsBlank(valueEnd[-1]))))
            ++valueEnd;
        const Span found = Trimmed(equals + 1, valueEnd);
        const size_t foundLength = (size_t)(found.end - found.begin);
        if (foundLength + 1 > valueSize)
            return 0;
        for (size_t i = 0; i < foundLength; ++i)
            value[i] = found.begin[i];
        value[foundLength] = '\0';
        return 1;
    }
    return 0;
}
