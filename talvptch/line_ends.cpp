/* line_ends.cpp - "\n" as "\r\n", in pieces of a buffer's size. */
#include "line_ends.h"

size_t CopyWithCarriageReturns(char *out, size_t room, const char **text)
{
    size_t used = 0;
    const char *p = *text;
    for (; *p; ++p) {
        const size_t needed = *p == '\n' ? 2 : 1;
        if (room - used < needed)
            break;
        if (*p == '\n')
            out[used++] = '\r';
        out[used++] = *p;
    }
    *text = p;
    return used;
}
