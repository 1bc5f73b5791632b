/* drive_values.cpp - numbers, modes, register pairs, Attr lines and hex
 * sectors of a drive-set file. Each value is checked as a whole before any
 * result is written, so a bad value never leaves a half-filled result. */
#include "drive_values.h"

#include <string.h>

#include "ascii_text.h"

/* The number in [begin, end): decimal, or hex after 0x. Overflow past
 * maximum is caught digit by digit. */
static int ParseNumberSpan(const char *begin, const char *end, uint32_t maximum, uint32_t *value)
{
    int base = 10;
    if (end - begin > 2 && begin[0] == '0' && (begin[1] == 'x' || begin[1] == 'X')) {
        base = 16;
        begin += 2;
    }
    if (begin == end)
        return 0;
    uint64_t result = 0;
    for (const char *p = begin; p < end; ++p) {
        const int digit = HexDigitValue(*p);
        if (digit < 0 || digit >= base)
            return 0;
        result = result * (uint64_t)base + (uint64_t)digit;
        if (result > maximum)
            return 0;
    }
    *value = (uint32_t)result;
    return 1;
}

/* Splits text into blank-separated numbers, each at most maximum. Returns
 * 1 only when text holds exactly count of them. */
static int ParseNumberList(const char *text, uint32_t maximum, uint32_t *values, int count)
{
    int found = 0;
    const char *p = text;
    for (;;) {
        while (IsBlank(*p))
            ++p;
        if (*p == '\0')
            break;
        const char *tokenEnd = p;
        while (*tokenEnd != '\0' && !IsBlank(*tokenEnd))
            ++tokenEnd;
        if (found == count || !ParseNumberSpan(p, tokenEnd, maximum, &values[found]))
            return 0;
        ++found;
        p = tokenEnd;
    }
    return found == count;
}

int ParseNumber(const char *text, uint32_t maximum, uint32_t *value)
{
    uint32_t parsed;
    if (!ParseNumberList(text, maximum, &parsed, 1))
        return 0;
    *value = parsed;
    return 1;
}

int ParseMode(const char *text, SimMode *mode)
{
    const size_t length = strlen(text);
    if (EqualsNoCase(text, length, "ok"))
        *mode = SIM_MODE_OK;
    else if (EqualsNoCase(text, length, "fail"))
        *mode = SIM_MODE_FAIL;
    else if (EqualsNoCase(text, length, "error"))
        *mode = SIM_MODE_ERROR;
    else
        return 0;
    return 1;
}

int ParseRegisterPair(const char *text, uint8_t *low, uint8_t *high)
{
    uint32_t pair[2];
    if (!ParseNumberList(text, 0xFF, pair, 2))
        return 0;
    *low = (uint8_t)pair[0];
    *high = (uint8_t)pair[1];
    return 1;
}

int ParseAttribute(const char *text, SimAttribute *attribute)
{
    uint32_t fields[5];
    if (!ParseNumberList(text, 0xFF, fields, 5))
        return 0;
    attribute->id = (uint8_t)fields[0];
    attribute->flags = (uint8_t)fields[1];
    attribute->value = (uint8_t)fields[2];
    attribute->worst = (uint8_t)fields[3];
    attribute->threshold = (uint8_t)fields[4];
    return 1;
}

int ParseHexSector(const char *text, uint8_t *sector, size_t sectorSize)
{
    if (strlen(text) != 2 * sectorSize)
        return 0;
    for (size_t i = 0; i < 2 * sectorSize; ++i) {
        if (HexDigitValue(text[i]) < 0)
            return 0;
    }
    for (size_t i = 0; i < sectorSize; ++i)
        sector[i] = (uint8_t)(HexDigitValue(text[2 * i]) * 16 + HexDigitValue(text[2 * i + 1]));
    return 1;
}
