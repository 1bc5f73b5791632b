/* string_ids.h - the language list and the id scheme that turns an English
 * (base) string or resource id into the id of a language's own entry.
 * Plain logic: no <windows.h>. */
#ifndef TALVIDRA_STRING_IDS_H
#define TALVIDRA_STRING_IDS_H

#include <stdint.h>

enum { LANGUAGE_COUNT = 25, LANGUAGE_ENGLISH = 0 };

/* A CurrentLanguage value outside 0..24 selects English. */
int ClampLanguageIndex(long value);
/* Base id B in language L: B + 1000 * L from 3000 on, B + 100 * L below. */
uint32_t LocalStringId(uint32_t baseId, int language);
/* Ordinal of a language's menu, accelerator table or icon: base + 1000 * L,
 * taken as a 16-bit ordinal. */
uint16_t LocalResourceOrdinal(uint16_t baseOrdinal, int language);
/* The Windows language identifier the override library receives. */
uint16_t LanguageLangId(int language);

#endif
