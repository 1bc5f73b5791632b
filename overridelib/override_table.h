/* override_table.h - the answer table of the test override library.
 *
 * The table is text, one entry a line:
 *
 *     ; a comment
 *     3209=Replacement text     answer 0 with this text
 *     3001=                     answer 0 with an empty text
 *     3050!7=scribble           write this text but answer 7 (a refusal that
 *                               still wrote into the caller's buffer)
 *
 * Texts may use the escapes \r \n \t and \\. Ids not listed answer 1 and
 * leave the buffer alone. Plain logic: no <windows.h>. */
#ifndef TALVIDRA_OVERRIDE_TABLE_H
#define TALVIDRA_OVERRIDE_TABLE_H

#include <stddef.h>

struct OverrideAnswer {
    bool found;          /* the id has an entry */
    unsigned result;     /* what the export returns for it */
};

/* Looks id up in table (size bytes, need not be NUL-terminated). When found,
 * copies the decoded text into buffer, cut to bufferSize - 1 characters and
 * NUL-terminated; nothing is written when bufferSize is 0. */
OverrideAnswer LookupOverride(const char *table, size_t size, unsigned id, char *buffer,
                              size_t bufferSize);

#endif
