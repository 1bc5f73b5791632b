/* line_ends.h - the patch installer's text as the C library's text mode
 * wrote it to a file or console: each "\n" as "\r\n". Plain logic: no
 * <windows.h>. */
#ifndef TALVPTCH_LINE_ENDS_H
#define TALVPTCH_LINE_ENDS_H

#include <stddef.h>

/* Copies the text at *text into out, of room bytes (at least 2), each "\n"
 * as "\r\n", up to its NUL or as far as whole characters fit (a "\n" only
 * with both its bytes), and moves *text past what was copied. Gives the
 * number of bytes written; out gets no NUL. */
size_t CopyWithCarriageReturns(char *out, size_t room, const char **text);

#endif
