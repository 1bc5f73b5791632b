/* string_ids.cpp - the string/resource id scheme over the language table. */
#include "string_ids.h"

namespace {

#define LANGUAGE_LANGID(index, langId, ...) langId,
const uint16_t kLangIds[LANGUAGE_COUNT] = {LANGUAGE_TABLE(LANGUAGE_LANGID)};
#undef LANGUAGE_LANGID

/* The rows stand in the order of their index. */
#define LANGUAGE_INDEX(index, ...) index,
constexpr int kIndexes[LANGUAGE_COUNT] = {LANGUAGE_TABLE(LANGUAGE_INDEX)};
#undef LANGUAGE_INDEX
constexpr bool RowsInIndexOrder()
{
    for (int i = 0; i < LANGUAGE_COUNT; ++i) {
        if (kIndexes[i] != i)
            return false;
    }
    return true;
}
static_assert(RowsInIndexOrder(), "language_table.h: a row's index is not its position");

const uint32_t kFirstVocabularyId = 3000;

} // namespace

int ClampLanguageIndex(long value)
{
    return (value < 0 || value >= LANGUAGE_COUNT) ? LANGUAGE_ENGLISH : (int)value;
}

uint32_t LocalStringId(uint32_t baseId, int language)
{
    const uint32_t block = baseId >= kFirstVocabularyId ? 1000u : 100u;
    return baseId + block * (uint32_t)ClampLanguageIndex(language);
}

uint16_t LocalResourceOrdinal(uint16_t baseOrdinal, int language)
{
    return (uint16_t)(baseOrdinal + 1000u * (uint32_t)ClampLanguageIndex(language));
}

uint16_t LanguageLangId(int language)
{
    return kLangIds[ClampLanguageIndex(language)];
}
