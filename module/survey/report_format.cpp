/* report_format.cpp - bounded line and row formatting. */
#include "report_format.h"

#include <string.h>

namespace {

/* Appends into a buffer of limit characters plus terminator; whatever does
 * not fit is dropped. */
struct LineWriter {
    char *out;
    size_t limit;
    size_t used;
};

LineWriter StartLine(char *out, size_t size)
{
    LineWriter w = {out, size > 0 ? size - 1 : 0, 0};
    if (size > 0)
        out[0] = '\0';
    return w;
}

void PutChar(LineWriter &w, char c)
{
    if (w.used < w.limit) {
        w.out[w.used++] = c;
        w.out[w.used] = '\0';
    }
}

void PutText(LineWriter &w, const char *text, size_t maxChars)
{
    for (size_t i = 0; i < maxChars && text[i]; ++i)
        PutChar(w, text[i]);
}

void PutInt(LineWriter &w, int value)
{
    char digits[12];
    int n = 0;
    /* Work on the unsigned magnitude so that INT_MIN is written correctly. */
    unsigned magnitude = value < 0 ? 0u - (unsigned)value : (unsigned)value;
    do {
        digits[n++] = (char)('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        PutChar(w, '-');
    while (n > 0)
        PutChar(w, digits[--n]);
}

size_t DigitCount(unsigned value)
{
    size_t n = 1;
    while (value >= 10) {
        value /= 10;
        ++n;
    }
    return n;
}

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

/* Length of the CR/LF run that closes text (text has length length). */
size_t LineEndLength(const char *text, size_t length)
{
    size_t n = 0;
    while (n < length && IsLineEnd(text[length - 1 - n]))
        ++n;
    return n;
}

/* Writes text into line; with expand set, "%i"/"%d" take values in turn
 * and "%%" gives one '%'. The closing line end of text is reserved first. */
void WriteLine(char *line, size_t size, const char *text, bool expand, const int *values,
               int count)
{
    LineWriter w = StartLine(line, size);
    const size_t length = strlen(text);
    const size_t bodyLength = length - LineEndLength(text, length);
    const size_t fullLimit = w.limit;
    const size_t endLength = length - bodyLength < fullLimit ? length - bodyLength : fullLimit;
    w.limit -= endLength;

    int next = 0;
    for (size_t i = 0; i < bodyLength; ++i) {
        const char c = text[i];
        if (expand && c == '%' && i + 1 < bodyLength) {
            const char conversion = text[i + 1];
            if (conversion == '%') {
                PutChar(w, '%');
                ++i;
                continue;
            }
            if ((conversion == 'i' || conversion == 'd') && next < count) {
                PutInt(w, values[next++]);
                ++i;
                continue;
            }
        }
        PutChar(w, c);
    }
    w.limit = fullLimit;
    PutText(w, text + bodyLength, endLength);
}

} // namespace

void CopyReportLine(char *line, size_t size, const char *text)
{
    WriteLine(line, size, text, false, NULL, 0);
}

void FormatReportLine(char *line, size_t size, const char *format, const int *values, int count)
{
    WriteLine(line, size, format, true, values, count);
}

void FormatAttributeRow(char *row, size_t size, const char *method, uint8_t id, uint8_t value,
                        uint8_t threshold, const char *status)
{
    static const char kRowEnd[] = "\t\r\n";
    LineWriter w = StartLine(row, size);

    /* Everything but the two texts: four tabs, the numbers, the row end. */
    const size_t fixed = 4 + DigitCount(id) + DigitCount(value) + DigitCount(threshold) +
                         (sizeof kRowEnd - 1);
    const size_t room = w.limit > fixed ? w.limit - fixed : 0;
    size_t methodLength = strlen(method);
    size_t statusLength = strlen(status);
    if (methodLength + statusLength > room) {
        const size_t half = room / 2;
        if (statusLength <= half)
            methodLength = room - statusLength;
        else if (methodLength <= half)
            statusLength = room - methodLength;
        else {
            statusLength = half;
            methodLength = room - half;
        }
    }

    PutText(w, method, methodLength);
    PutChar(w, '\t');
    PutInt(w, id);
    PutChar(w, '\t');
    PutInt(w, value);
    PutChar(w, '\t');
    PutInt(w, threshold);
    PutChar(w, '\t');
    PutText(w, status, statusLength);
    PutText(w, kRowEnd, sizeof kRowEnd - 1);
}
