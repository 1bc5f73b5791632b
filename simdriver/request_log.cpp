/* request_log.cpp - the lines of the request log, built in a fixed buffer
 * that every line provably fits (name cut to 259 characters, at most
 * SIM_LOG_MAX_INPUT_BYTES input bytes; a bad line's parts cut to their
 * limits). */
#include "request_log.h"

#include <stdio.h>
#include <string.h>

#include "drive_values.h"

namespace {

enum { MAX_NAME_CHARS = 259 };

static_assert((int)SIM_LOG_MAX_KEY_CHARS <= (int)MAX_NAME_CHARS &&
                  (int)SIM_LOG_MAX_VALUE_CHARS <= (int)MAX_NAME_CHARS &&
                  (int)SIM_REASON_SIZE <= (int)MAX_NAME_CHARS,
              "every part of a line fits the buffer of shown characters");

/* Appends to a terminated line, never past SIM_LOG_LINE_SIZE. */
struct LineBuilder {
    char *line;
    size_t used;
};

void Append(LineBuilder *builder, const char *text)
{
    for (const char *p = text; *p && builder->used + 1 < SIM_LOG_LINE_SIZE; ++p)
        builder->line[builder->used++] = *p;
    builder->line[builder->used] = '\0';
}

/* Appends length characters of text, at most limit of them, control
 * characters as '?'; returns 1 when the text was cut. */
int AppendShown(LineBuilder *builder, const char *text, size_t length, size_t limit)
{
    char shown[MAX_NAME_CHARS + 1];
    size_t count = 0;
    for (; count < length && count < limit && count < MAX_NAME_CHARS; ++count) {
        const unsigned char c = (unsigned char)text[count];
        shown[count] = c < 0x20 || c == 0x7F ? '?' : (char)c;
    }
    shown[count] = '\0';
    Append(builder, shown);
    return count < length;
}

void AppendName(LineBuilder *builder, const char *name)
{
    size_t length = 0;
    while (name && name[length] && length < MAX_NAME_CHARS)
        ++length;
    AppendShown(builder, name, length, MAX_NAME_CHARS);
}

/* A part of a bad line, cut to limit characters with "..." after it. */
void AppendPart(LineBuilder *builder, const char *text, size_t length, size_t limit)
{
    if (AppendShown(builder, text, length, limit))
        Append(builder, "...");
}

void AppendResult(LineBuilder *builder, int ok)
{
    Append(builder, ok ? " -> ok\r\n" : " -> fail\r\n");
}

} // namespace

size_t FormatOpenLine(char *line, const char *name, uint32_t access, uint32_t share,
                      uint32_t disposition, int ok)
{
    LineBuilder builder = {line, 0};
    Append(&builder, "open ");
    AppendName(&builder, name);
    char numbers[80];
    snprintf(numbers, sizeof numbers, " access=0x%lx share=0x%lx disposition=%lu",
             (unsigned long)access, (unsigned long)share, (unsigned long)disposition);
    Append(&builder, numbers);
    AppendResult(&builder, ok);
    return builder.used;
}

size_t FormatIoctlLine(char *line, const char *name, uint32_t controlCode, const uint8_t *in,
                       uint32_t inLength, uint32_t outLength, int ok)
{
    LineBuilder builder = {line, 0};
    Append(&builder, "ioctl ");
    AppendName(&builder, name);
    char numbers[80];
    snprintf(numbers, sizeof numbers, " 0x%lx in=%lu out=%lu", (unsigned long)controlCode,
             (unsigned long)inLength, (unsigned long)outLength);
    Append(&builder, numbers);
    if (in && inLength > 0) {
        static const char digits[] = "0123456789abcdef";
        const uint32_t limit = SIM_LOG_MAX_INPUT_BYTES;
        const uint32_t shown = inLength < limit ? inLength : limit;
        Append(&builder, " ");
        for (uint32_t i = 0; i < shown; ++i) {
            const char pair[3] = {digits[in[i] >> 4], digits[in[i] & 0x0F], '\0'};
            Append(&builder, pair);
        }
        if (inLength > shown)
            Append(&builder, "...");
    }
    AppendResult(&builder, ok);
    return builder.used;
}

size_t FormatCloseLine(char *line, const char *name)
{
    LineBuilder builder = {line, 0};
    Append(&builder, "close ");
    AppendName(&builder, name);
    Append(&builder, "\r\n");
    return builder.used;
}

size_t FormatBadLine(char *line, const SimBadValue *bad)
{
    LineBuilder builder = {line, 0};
    Append(&builder, "bad [");
    AppendPart(&builder, bad->section, bad->sectionLength, SIM_LOG_MAX_KEY_CHARS);
    Append(&builder, "] ");
    AppendPart(&builder, bad->key, bad->keyLength, SIM_LOG_MAX_KEY_CHARS);
    Append(&builder, "=");
    AppendPart(&builder, bad->value, bad->valueLength, SIM_LOG_MAX_VALUE_CHARS);
    Append(&builder, ": ");
    AppendPart(&builder, bad->reason, strlen(bad->reason), SIM_REASON_SIZE);
    Append(&builder, "\r\n");
    return builder.used;
}
