/* ascii_text.h - the few character tests the drive-set reader needs, in the
 * plain ASCII sense whatever the locale. Plain logic, no Windows calls. */
#ifndef SIMDRIVER_ASCII_TEXT_H
#define SIMDRIVER_ASCII_TEXT_H

#include <stddef.h>

int IsBlank(char c);     /* space or tab */
int HexDigitValue(char c); /* 0..15, or -1 for anything else */
/* The length characters at text equal word, ignoring ASCII case. */
int EqualsNoCase(const char *text, size_t length, const char *word);
/* The two counted texts are equal, ignoring ASCII case. */
int SameNoCase(const char *a, size_t aLength, const char *b, size_t bLength);

#endif
