// The language list and the string and resource id scheme: plain logic.
#include <gtest/gtest.h>

#include "strings/string_ids.h"

namespace {

TEST(StringIds, LanguageBlocks)
{
    const struct {
        uint32_t base;
        int language;
        uint32_t id;
    } cases[] = {
        {3000, 0, 3000},  {3209, 8, 11209}, {3228, 24, 27228}, {3951, 2, 5951},
        {1, 8, 801},      {6, 24, 2406},    {2999, 1, 3099},   {3000, 1, 4000},
        {3051, 25, 3051}, {3051, -1, 3051},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " in " << c.language);
        EXPECT_EQ(c.id, LocalStringId(c.base, c.language));
    }
}

TEST(StringIds, LanguageIndexAndLangId)
{
    EXPECT_EQ(0, ClampLanguageIndex(-1));
    EXPECT_EQ(0, ClampLanguageIndex(25));
    EXPECT_EQ(24, ClampLanguageIndex(24));
    EXPECT_EQ(0x0409, LanguageLangId(0));
    EXPECT_EQ(0x0407, LanguageLangId(8));
    EXPECT_EQ(0x0411, LanguageLangId(15));
    EXPECT_EQ(0x0404, LanguageLangId(24));
    EXPECT_EQ(10, LocalResourceOrdinal(10, 0));
    EXPECT_EQ(20010, LocalResourceOrdinal(10, 20));
}

} // namespace
