/* string_ids.cpp - the language list and the string/resource id scheme. */
#include "string_ids.h"

namespace {

/* LANGID by language index, as the host suite numbers its languages. */
const uint16_t kLangIds[LANGUAGE_COUNT] = {
    0x0409, /*  0 English (United States) */
    0x0401, /*  1 Arabic (Saudi Arabia) */
    0x0804, /*  2 Chinese, Simplified */
    0x0406, /*  3 Danish */
    0x0413, /*  4 Dutch */
    0x0429, /*  5 Persian */
    0x040B, /*  6 Finnish */
    0x040C, /*  7 French */
    0x0407, /*  8 German */
    0x0408, /*  9 Greek */
    0x040D, /* 10 Hebrew */
    0x040E, /* 11 Hungarian */
    0x040F, /* 12 Icelandic */
    0x0421, /* 13 Indonesian */
    0x0410, /* 14 Italian */
    0x0411, /* 15 Japanese */
    0x0412, /* 16 Korean */
    0x0414, /* 17 Norwegian (Bokmal) */
    0x0416, /* 18 Portuguese (Brazil) */
    0x0419, /* 19 Russian */
    0x040A, /* 20 Spanish (traditional sort) */
    0x041D, /* 21 Swedish */
    0x041E, /* 22 Thai */
    0x041F, /* 23 Turkish */
    0x0404, /* 24 Chinese, Traditional */
};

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
