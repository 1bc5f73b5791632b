/* ascii_text.cpp - ASCII character tests for the drive-set reader. */
#include "ascii_text.h"

#include <string.h>

int IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

static char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c;
}

int SameNoCase(const char *a, size_t aLength, const char *b, size_t bLength)
{
    if (aLength != bLength)
        return 0;
    for (size_t i = 0; i < aLength; ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return 0;
    }
    return 1;
}

int EqualsNoCase(const char *text, size_t length, const char *word)
{
    return SameNoCase(text, length, word, strlen(word));
}
