/* request_log.cpp - the lines of the request log, built in a fixed buffer
 * that every line provably fits (name cut to 259 characters, at most
 * SIM_LOG_MAX_INPUT_BYTES input bytes). */
#include "request_log.h"

#include <stdio.h>

namespace {

enum { MAX_NAME_CHARS = 259 };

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

void AppendName(LineBuilder *builder, const char *name)
{
    char shown[MAX_NAME_CHARS + 1];
    size_t length = 0;
    for (; name && name[length] && length < MAX_NAME_CHARS; ++length) {
        const unsigned char c = (unsigned char)name[length];
        shown[length] = c < 0x20 || c == 0x7F ? '?' : (char)c;
    }
    shown[length] = '\0';
    Append(builder, shown);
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
