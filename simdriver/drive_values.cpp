/* drive_values.cpp - numbers, modes, register pairs, Attr lines and hex
 * sectors of a drive-set file. Each value is checked as a whole before any
 * result is written, so a bad value never leaves a half-filled result. */
#include "drive_values.h"

#include <stdio.h>
#include <string.h>

#include "ascii_text.h"

namespace {

/* One number of a list: its name in the reasons (null for a lone number)
 * and its largest value. */
struct NumberField {
    const char *name;
    uint64_t maximum;
};

void Refuse(char *reason, const char *text)
{
    if (reason)
        snprintf(reason, SIM_REASON_SIZE, "%s", text);
}

/* "FLAGS above 0xFFFF", "above 255": bytes in decimal, wider fields in hex. */
void RefuseAbove(char *reason, const NumberField &field)
{
    if (!reason)
        return;
    const char *name = field.name ? field.name : "";
    const char *blank = field.name ? " " : "";
    const unsigned long high = (unsigned long)(field.maximum >> 32);
    const unsigned long low = (unsigned long)(field.maximum & 0xFFFFFFFFu);
    if (field.maximum <= 0xFF)
        snprintf(reason, SIM_REASON_SIZE, "%s%sabove %lu", name, blank, low);
    else if (high == 0)
        snprintf(reason, SIM_REASON_SIZE, "%s%sabove 0x%lX", name, blank, low);
    else
        snprintf(reason, SIM_REASON_SIZE, "%s%sabove 0x%lX%08lX", name, blank, high, low);
}

/* The number in [begin, end): decimal, or hex after 0x. Overflow past
 * maximum is caught digit by digit. Returns 1, or 0 for no number and -1
 * for a number above maximum. */
int ParseNumberSpan(const char *begin, const char *end, uint64_t maximum, uint64_t *value)
{
    int base = 10;
    if (end - begin > 2 && begin[0] == '0' && (begin[1] == 'x' || begin[1] == 'X')) {
        base = 16;
        begin += 2;
    }
    if (begin == end)
        return 0;
    uint64_t result = 0;
    int above = 0;
    for (const char *p = begin; p < end; ++p) {
        const int digit = HexDigitValue(*p);
        if (digit < 0 || digit >= base)
            return 0;
        if (!above && ((uint64_t)digit > maximum ||
                       result > (maximum - (uint64_t)digit) / (uint64_t)base))
            above = 1;
        if (!above)
            result = result * (uint64_t)base + (uint64_t)digit;
    }
    if (above)
        return -1;
    *value = result;
    return 1;
}

/* Splits text into blank-separated numbers, one per field. Returns the
 * count found when it is at least minimum and every number fits its field;
 * else 0, with countReason or the field's fault as the reason. */
int ParseNumberList(const char *text, const NumberField *fields, int minimum, int maximum,
                    uint64_t *values, const char *countReason, char *reason)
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
        if (found == maximum) {
            Refuse(reason, countReason);
            return 0;
        }
        const int parsed = ParseNumberSpan(p, tokenEnd, fields[found].maximum, &values[found]);
        if (parsed == 0) {
            if (reason && fields[found].name)
                snprintf(reason, SIM_REASON_SIZE, "%s not a number", fields[found].name);
            else
                Refuse(reason, countReason);
            return 0;
        }
        if (parsed < 0) {
            RefuseAbove(reason, fields[found]);
            return 0;
        }
        ++found;
        p = tokenEnd;
    }
    if (found < minimum) {
        Refuse(reason, countReason);
        return 0;
    }
    return found;
}

} // namespace

int ParseNumber(const char *text, uint32_t maximum, uint32_t *value, char *reason)
{
    const NumberField field = {NULL, maximum};
    uint64_t parsed;
    if (!ParseNumberList(text, &field, 1, 1, &parsed, "not a number", reason))
        return 0;
    *value = (uint32_t)parsed;
    return 1;
}

namespace {

/* In SimMode order. */
const char *const kModeWords[] = {"ok", "fail", "error", "errordata"};
enum { MODE_COUNT = sizeof kModeWords / sizeof kModeWords[0] };
static_assert(MODE_COUNT == SIM_MODE_ERROR_DATA + 1, "a word for every mode");

} // namespace

const char *SimModeWord(SimMode mode)
{
    return kModeWords[mode];
}

int ParseMode(const char *text, SimMode *mode, char *reason)
{
    const size_t length = strlen(text);
    for (int i = 0; i < MODE_COUNT; ++i) {
        if (EqualsNoCase(text, length, kModeWords[i])) {
            *mode = (SimMode)i;
            return 1;
        }
    }
    Refuse(reason, "not ok, fail, error or errordata");
    return 0;
}

int ParseRegisterPair(const char *text, uint8_t *low, uint8_t *high, char *reason)
{
    static const NumberField fields[2] = {{"bCylLowReg", 0xFF}, {"bCylHighReg", 0xFF}};
    uint64_t pair[2];
    if (!ParseNumberList(text, fields, 2, 2, pair, "not two numbers", reason))
        return 0;
    *low = (uint8_t)pair[0];
    *high = (uint8_t)pair[1];
    return 1;
}

int ParseAttribute(const char *text, SimAttribute *attribute, char *reason)
{
    static const NumberField fields[6] = {{"ID", 0xFF},        {"FLAGS", 0xFFFF},
                                          {"VALUE", 0xFF},     {"WORST", 0xFF},
                                          {"THRESHOLD", 0xFF}, {"RAW", SIM_RAW_MAXIMUM}};
    uint64_t values[6] = {0, 0, 0, 0, 0, 0};
    if (!ParseNumberList(text, fields, 5, 6, values, "not five or six numbers", reason))
        return 0;
    attribute->id = (uint8_t)values[0];
    attribute->flags = (uint16_t)values[1];
    attribute->value = (uint8_t)values[2];
    attribute->worst = (uint8_t)values[3];
    attribute->threshold = (uint8_t)values[4];
    attribute->raw = values[5];
    return 1;
}

int ParseHexSector(const char *text, uint8_t *sector, size_t sectorSize, char *reason)
{
    const size_t length = strlen(text);
    if (length != 2 * sectorSize) {
        if (reason)
            snprintf(reason, SIM_REASON_SIZE, "%lu characters, not %lu hex digits",
                     (unsigned long)length, (unsigned long)(2 * sectorSize));
        return 0;
    }
    for (size_t i = 0; i < length; ++i) {
        if (HexDigitValue(text[i]) < 0) {
            if (reason)
                snprintf(reason, SIM_REASON_SIZE, "character %lu is not a hex digit",
                         (unsigned long)(i + 1));
            return 0;
        }
    }
    for (size_t i = 0; i < sectorSize; ++i)
        sector[i] = (uint8_t)(HexDigitValue(text[2 * i]) * 16 + HexDigitValue(text[2 * i + 1]));
    return 1;
}
