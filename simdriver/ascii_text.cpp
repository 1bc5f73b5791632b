/* ascii_text.cpp - ASCII character tests for the drive-set reader. */
#include "ascii_text.h"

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

int EqualsNoCase(const char *text, size_t length, const char *word)
{
    size_t i = 0;
    for (; i < length; ++i) {
        if (word[i] == '\0' || LowerAscii(text[i]) != LowerAscii(word[i]))
            return 0;
    }
    return word[i] == '\0';
}
