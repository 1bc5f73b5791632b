/* registry_text.h - making a string value read from the registry a
 * terminated text inside its buffer. Plain logic: no <windows.h>. */
#ifndef TALVPTCH_REGISTRY_TEXT_H
#define TALVPTCH_REGISTRY_TEXT_H

#include <stddef.h>

/* text (textSize bytes) holds dataSize bytes of string data as the registry
 * returned them, with or without a terminator. Returns 0 when the data ends
 * in a terminator or one fits after it; returns 1 with text emptied when the
 * data fills the buffer without a terminator (the value needs more room
 * than the buffer has) or claims more bytes than the buffer holds. */
int FinishRegistryText(char *text, size_t textSize, size_t dataSize);

#endif
