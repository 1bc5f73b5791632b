/* text_builder.h - a line of the capture's file or console built in a fixed
 * buffer: texts, decimal and hexadecimal numbers and hex byte runs appended
 * in turn, never past the buffer, always terminated. Plain logic, no
 * Windows calls. */
#ifndef TALVCAPT_TEXT_BUILDER_H
#define TALVCAPT_TEXT_BUILDER_H

#include <stddef.h>
#include <stdint.h>

struct TextBuilder {
    char *text;  /* size bytes */
    size_t size; /* at least 1 */
    size_t used; /* characters before the terminator */
    int cut;     /* something did not fit */
};

/* Starts an empty text in buffer (size bytes, at least 1). */
void TextStart(TextBuilder *builder, char *buffer, size_t size);
void TextAppend(TextBuilder *builder, const char *text);
void TextAppendDecimal(TextBuilder *builder, uint32_t value);
/* "0x" and digits upper-case hex digits (more when the value needs them). */
void TextAppendHex(TextBuilder *builder, uint32_t value, int digits);
/* Two upper-case hex digits per byte, nothing between them. */
void TextAppendBytes(TextBuilder *builder, const uint8_t *bytes, size_t count);

#endif
