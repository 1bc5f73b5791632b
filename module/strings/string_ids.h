/* string_ids.h - the id scheme that turns an English (base) string or
 * resource id into the id of a language's own entry, over the languages of
 * language_table.h.
 * Plain logic: no <windows.h>. */
#ifndef TALVIDRA_STRING_IDS_H
#define TALVIDRA_STRING_IDS_H

#include <stdint.h>

#include "language_table.h"

#define LANGUAGE_COUNT_ONE(...) +1
enum { LANGUAGE_COUNT = 0 LANGUAGE_TABLE(LANGUAGE_COUNT_ONE), LANGUAGE_ENGLISH = 0 };
#undef LANGUAGE_COUNT_ONE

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
