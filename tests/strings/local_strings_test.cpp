// Text and resource lookup in the host suite's language, read from the
// resources of the built module program.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "resource.h"
#include "strings/local_strings.h"
#include "test_paths.h"

namespace {

class LocalStrings : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        module_ = LoadLibraryExA(TALVIDRA_REAL_EXE, NULL, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(nullptr, module_) << TALVIDRA_REAL_EXE;
    }

    void TearDown() override { WriteProfileStringA("BRMRWIN", "CurrentLanguage", NULL); }

    // Selects a language through win.ini as the host suite leaves it; NULL
    // removes the key.
    static void UseLanguage(const char *value)
    {
        WriteProfileStringA("BRMRWIN", "CurrentLanguage", value);
        SelectLanguage(module_);
    }

    static std::string Entry(UINT id)
    {
        char text[LOCAL_STRING_SIZE] = "";
        const int length = LoadStringA(module_, id, text, sizeof text);
        return std::string(text, length > 0 ? length : 0);
    }

    static HMODULE module_;
};

HMODULE LocalStrings::module_;

TEST_F(LocalStrings, LanguageSettingSelectsTheTable)
{
    const struct {
        const char *setting;
        int language;
    } cases[] = {{NULL, 0}, {"-1", 0}, {"25", 0}, {"abc", 0}, {"0", 0},
                 {"8", 8},  {"24", 24}, {"3", 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "(absent)");
        UseLanguage(c.setting);
        EXPECT_EQ(c.language, iCurrentLanguage);
    }
    UseLanguage("24");
    EXPECT_EQ(Entry(27050), LoadLocalString(IDS_REPORT_TITLE));
    EXPECT_NE(Entry(3050), LoadLocalString(IDS_REPORT_TITLE));
}

TEST_F(LocalStrings, TranslationsAndTheirFallbacks)
{
    const struct {
        const char *language;
        UINT baseId;
        UINT expectedEntry;
    } cases[] = {
        {"0", IDS_REPORT_TITLE, 3050},      {"8", IDS_REPORT_TITLE, 11050},
        {"8", IDS_ERR_CLASS, 11951},        {"2", IDS_ERR_CLASS, 3951},
        {"15", IDS_LIST_FULL, 3957},        {"3", IDS_STATUS_HEADING, 3220},
        {"7", IDS_STATUS_HEADING, 10220},   {"20", IDS_ABOUT_CAPTION, 23959},
        {"24", IDS_NOT_SUPPORTED, 3960},    {"8", IDS_DESC_TITLE, 801},
        {"8", IDS_DESC_HELPFILE, 3},        {"15", IDS_DESC_HELPFILE, 1503},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.baseId << " in language " << c.language);
        UseLanguage(c.language);
        ASSERT_FALSE(Entry(c.expectedEntry).empty());
        EXPECT_EQ(Entry(c.expectedEntry), LoadLocalString(c.baseId));
    }
}

TEST_F(LocalStrings, ThresholdNoteIsEnglishInEveryLanguage)
{
    for (int language = 0; language < 25; ++language) {
        SCOPED_TRACE(language);
        UseLanguage(std::to_string(language).c_str());
        EXPECT_STREQ("Threshold values are the minimums required for passing results",
                     LoadLocalString(IDS_THRESHOLD_NOTE));
    }
}

TEST_F(LocalStrings, UnknownIdGivesAnEmptyText)
{
    UseLanguage("8");
    const char *text = LoadLocalString(3999);
    ASSERT_NE(nullptr, text);
    EXPECT_STREQ("", text);
}

TEST_F(LocalStrings, FilterKeepsItsEmbeddedNulsAndEndsInTwo)
{
    UseLanguage("0");
    const char *filter = LoadLocalString(IDS_LOG_FILTER);
    EXPECT_EQ(std::string("Log Files\0*.log;*.txt\0\0\0", 25), std::string(filter, 25));

    UseLanguage("4");
    filter = LoadLocalString(IDS_LOG_FILTER);
    const size_t description = strlen(filter);
    EXPECT_EQ(Entry(7956), std::string(filter));
    EXPECT_EQ('\0', filter[description + 1]) << "a description alone gets an empty pattern";
    EXPECT_EQ('\0', filter[description + 2]);
}

TEST_F(LocalStrings, RingReusesItsBufferOnTheTwentyFirstLookup)
{
    UseLanguage("0");
    char *first = LoadLocalString(IDS_STATUS_HEADING);
    EXPECT_STREQ("Status", first);
    for (int i = 1; i < LOCAL_STRING_RING; ++i) {
        char *other = LoadLocalString(IDS_STATUS_PASSED);
        EXPECT_NE(first, other);
    }
    EXPECT_STREQ("Status", first) << "intact through the next 19 lookups";
    char *twentyFirst = LoadLocalString(IDS_STATUS_FAILED);
    EXPECT_EQ(first, twentyFirst);
    EXPECT_STREQ("Failed", first);
}

TEST_F(LocalStrings, ResourcesByLanguage)
{
    const struct {
        const char *language;
        LocalResourceKind kind;
        WORD base;
        WORD ordinal;
    } cases[] = {
        {"0", LRK_MENU, IDR_MAINMENU, 10},        {"8", LRK_MENU, IDR_MAINMENU, 8010},
        {"20", LRK_MENU, IDR_MAINMENU, 20010},    {"15", LRK_MENU, IDR_MAINMENU, 10},
        {"2", LRK_MENU, IDR_MAINMENU, 10},        {"8", LRK_ACCELERATOR, IDR_ACCELERATORS, 10},
        {"15", LRK_ICON, IDI_MODULE, 1},          {"4", LRK_ICON, IDI_MODULE, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " in language " << c.language);
        UseLanguage(c.language);
        EXPECT_EQ(c.ordinal, LocalResourceId(c.kind, c.base));
    }
}

} // namespace
