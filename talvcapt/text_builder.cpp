/* text_builder.cpp - bounded appends to a terminated text. */
#include "text_builder.h"

namespace {

const char kHexDigits[] = "0123456789ABCDEF";

void AppendChar(TextBuilder *builder, char c)
{
    if (builder->used + 1 >= builder->size) {
        builder->cut = 1;
        return;
    }
    builder->text[builder->used++] = c;
    builder->text[builder->used] = '\0';
}

} // namespace

void TextStart(TextBuilder *builder, char *buffer, size_t size)
{
    builder->text = buffer;
    builder->size = size;
    builder->used = 0;
    builder->cut = 0;
    buffer[0] = '\0';
}

void TextAppend(TextBuilder *builder, const char *text)
{
    for (const char *p = text; *p; ++p)
        AppendChar(builder, *p);
}

void TextAppendDecimal(TextBuilder *builder, uint32_t value)
{
    char digits[10];
    int count = 0;
    do {
        digits[count++] = (char)('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0)
        AppendChar(builder, digits[--count]);
}

void TextAppendHex(TextBuilder *builder, uint32_t value, int digits)
{
    int shown = 1;
    while (shown < 8 && (value >> (4 * shown)) != 0)
        ++shown;
    if (shown < digits)
        shown = digits > 8 ? 8 : digits;
    TextAppend(builder, "0x");
    for (int i = shown - 1; i >= 0; --i)
        AppendChar(builder, kHexDigits[(value >> (4 * i)) & 0x0F]);
}

void TextAppendBytes(TextBuilder *builder, const uint8_t *bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        AppendChar(builder, kHexDigits[bytes[i] >> 4]);
        AppendChar(builder, kHexDigits[bytes[i] & 0x0F]);
    }
}
