/* registry_text.cpp - a terminator for a registry string, within its buffer. */
#include "registry_text.h"

int FinishRegistryText(char *text, size_t textSize, size_t dataSize)
{
    if (textSize == 0)
        return 1;
    if (dataSize > textSize) {
        text[0] = '\0';
        return 1;
    }
    if (dataSize > 0 && text[dataSize - 1] == '\0')
        return 0;
    if (dataSize == textSize) {
        text[0] = '\0';
        return 1;
    }
    text[dataSize] = '\0';
    return 0;
}
