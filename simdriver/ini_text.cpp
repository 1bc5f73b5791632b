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

const char *TextStart(const char *text, size_t length)
{
    if (length >= 3 && (unsigned char)text[0] == 0xEF && (unsigned char)text[1] == 0xBB &&
        (unsigned char)text[2] == 0xBF)
        return text + 3;
    return text;
}

} // namespace

int IniNextSection(const char *text, size_t length, const char **cursor, IniSection *section)
{
    const char *end = text + length;
    if (*cursor == text)
        *cursor = TextStart(text, length);
    Span line;
    Span header;
    while (NextLine(cursor, end, &line)) {
        if (!HeaderName(line, &header))
            continue;
        section->name = header.begin;
        section->nameLength = (size_t)(header.end - header.begin);
        section->begin = *cursor;
        section->end = end;
        const char *next = *cursor;
        while (NextLine(&next, end, &line)) {
            if (HeaderName(line, &header)) {
                section->end = line.begin;
                break;
            }
        }
        *cursor = section->end;
        return 1;
    }
    return 0;
}

int IniFindSection(const char *text, size_t length, const char *name, IniSection *section)
{
    const char *cursor = text;
    IniSection found;
    while (IniNextSection(text, length, &cursor, &found)) {
        if (EqualsNoCase(found.name, found.nameLength, name)) {
            *section = found;
            return 1;
        }
    }
    return 0;
}

int IniNextEntry(const IniSection *section, const char **cursor, IniEntry *entry)
{
    Span line;
    while (NextLine(cursor, section->end, &line)) {
        if (line.begin == line.end || *line.begin == ';')
            continue;
        const char *equals = line.begin;
        while (equals < line.end && *equals != '=')
            ++equals;
        const Span key = Trimmed(line.begin, equals);
        entry->key = key.begin;
        entry->keyLength = (size_t)(key.end - key.begin);
        entry->hasEquals = equals < line.end;
        entry->value = line.end;
        entry->valueLength = 0;
        if (!entry->hasEquals)
            return 1;
        const char *valueEnd = equals + 1;
        while (valueEnd < line.end &&
               !(*valueEnd == ';' && (valueEnd == equals + 1 || IsBlank(valueEnd[-1]))))
            ++valueEnd;
        const Span value = Trimmed(equals + 1, valueEnd);
        entry->value = value.begin;
        entry->valueLength = (size_t)(value.end - value.begin);
        return 1;
    }
    return 0;
}

int IniFindKey(const IniSection *section, const char *key, IniEntry *entry)
{
    const char *cursor = section->begin;
    IniEntry found;
    while (IniNextEntry(section, &cursor, &found)) {
        if (found.hasEquals && EqualsNoCase(found.key, found.keyLength, key)) {
            *entry = found;
            return 1;
        }
    }
    return 0;
}

size_t IniWholeLinesLength(const char *text, size_t length)
{
    while (length > 0 && !IsLineEnd(text[length - 1]))
        --length;
    return length;
}
