/* key_names.h - the names of the INI result keys the survey steps write:
 * a key format of the module's own filled with the drive index and, for the
 * attribute keys, the attribute ID. Plain logic: no <windows.h>. */
#ifndef TALVIDRA_KEY_NAMES_H
#define TALVIDRA_KEY_NAMES_H

#include <stddef.h>

enum { KEY_NAME_SIZE = 100 };

/* The key name of keyFormat with the drive index and, for attribute keys,
 * the attribute ID, in key of size bytes (cut to fit, as every report line).
 * The formats are the module's own; the longest with two 11-character
 * numbers needs well under KEY_NAME_SIZE characters. */
void FormatKeyName(char *key, size_t size, const char *keyFormat, int drive, int attributeId = 0);

#endif
