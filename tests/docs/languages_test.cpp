/* languages_test.cpp - the languages on the pages against the language table
 * (module/strings/language_table.h): the table under "## Languages" of
 * languages.md has one row per row of it, with its index, LANGID and name,
 * "yes" under Texts where the language has a resource file and under Menu
 * where it has a menu of its own; and every passage of prose that names
 * languages or counts them (the read-me, languages.md, self-report.md,
 * report-window.md) names exactly the rows it speaks of. */
#include <windows.h>

#include <functional>

#include "language_names.h"
#include "reference_fixture.h"
#include "strings/language_table.h"

namespace {

const char kLanguagesHeading[] = "## Languages";

struct Language {
    int index;
    unsigned langId;
    const char *file;
    int descEntries;
    bool windowTexts;
    bool menu;
    const char *name;
};

#define LANGUAGE_DOCUMENTED(index, langId, codePage, file, descEntries, windowTexts, menu, name) \
    {index, langId, file, descEntries, windowTexts != 0, menu != 0, name},
const Language kLanguages[] = {LANGUAGE_TABLE(LANGUAGE_DOCUMENTED)};
#undef LANGUAGE_DOCUMENTED

bool HasTexts(const Language &language)
{
    return language.file[0] != '\0';
}

/* A passage of a page that names languages, and the rows it speaks of. */
struct NamingPassage {
    const char *page;
    const char *from, *to;   /* the passage lies between them */
    const char *what;
    std::function<bool(const Language &)> names;
};

const NamingPassage kNamingPassages[] = {
    {"reference/languages.md", "| every text | in a language without texts", " |",
     "the languages without texts", [](const Language &l) { return !HasTexts(l); }},
    {"reference/languages.md", "(creation failures, Save As, the notices, About) |", " |",
     "the languages whose window texts fall back to English",
     [](const Language &l) { return HasTexts(l) && !l.windowTexts; }},
    {"reference/languages.md", "whose entry holds only a description (", ")",
     "the languages with window texts of their own, but English",
     [](const Language &l) { return l.windowTexts && l.index != 0; }},
    {"reference/self-report.md", "| entries 1 and 2, translated |", " |",
     "the languages with description entries 1 and 2",
     [](const Language &l) { return l.descEntries == 2; }},
    {"reference/self-report.md", "| all six: 1 and 2 translated, 3 to 6 unchanged |", " |",
     "the languages with all six description entries, but English",
     [](const Language &l) { return l.descEntries == 6 && l.index != 0; }},
    {"reference/report-window.md", "Translated menus exist for ", ";",
     "the languages with a menu of their own, but English",
     [](const Language &l) { return l.menu && l.index != 0; }},
    {"../README.md", "a language index after it, e.g. `scripts/demo.sh examples/machines/nt-sample.ini 8` for ",
     ")", "the language of index 8", [](const Language &l) { return l.index == 8; }},
};

/* A count of languages in words, the word right before the marker, and
 * what it counts. */
struct CountingPassage {
    const char *page;
    const char *marker;
    const char *what;
    std::function<bool(const Language &)> counts;
};

const CountingPassage kCountingPassages[] = {
    {"../README.md", " string tables)", "the languages with texts", HasTexts},
    {"reference/languages.md", " languages with texts are the ones marked",
     "the languages with texts", HasTexts},
};

std::vector<LanguageName> Names()
{
    std::vector<LanguageName> names;
    for (const Language &language : kLanguages)
        names.push_back({language.index, language.name});
    return names;
}

std::string IndexList(const std::set<int> &indices)
{
    std::string list;
    for (int index : indices)
        list += " " + std::to_string(index);
    return list.empty() ? " none" : list;
}

TEST_F(ReferenceDrift, LanguagesAsTheLanguageTableHasThem)
{
    const std::vector<std::vector<std::string>> rows = TableRows(reference_, kLanguagesHeading);
    const size_t count = sizeof kLanguages / sizeof kLanguages[0];
    ASSERT_EQ(count, rows.size()) << "rows of the table under \"" << kLanguagesHeading << "\"";
    for (size_t i = 0; i < count; ++i) {
        const Language &language = kLanguages[i];
        SCOPED_TRACE(language.name);
        char langId[8];
        wsprintfA(langId, "0x%04X", language.langId);
        const std::vector<std::string> expected = {
            std::to_string(language.index), langId, language.name,
            HasTexts(language) ? "yes" : "", language.menu ? "yes" : ""};
        EXPECT_EQ(expected, rows[i]) << "Index | LANGID | Language | Texts | Menu";
    }
}

TEST_F(ReferenceDrift, LanguagesNamedInProse)
{
    const std::vector<LanguageName> names = Names();
    for (const NamingPassage &passage : kNamingPassages) {
        SCOPED_TRACE(std::string(passage.page) + ": " + passage.what);
        bool found = false;
        const std::string text = Passage(PageText(passage.page), passage.from, passage.to, &found);
        ASSERT_TRUE(found) << "no passage from \"" << passage.from << "\" to \"" << passage.to
                           << "\"";
        const NamedLanguages named = LanguagesNamed(text, names);
        for (const std::string &error : named.errors)
            ADD_FAILURE() << error << " in \"" << text << "\"";
        std::set<int> expected;
        for (const Language &language : kLanguages)
            if (passage.names(language))
                expected.insert(language.index);
        EXPECT_EQ(expected, named.indices)
            << "\"" << text << "\" names" << IndexList(named.indices)
            << "; the language table has" << IndexList(expected);
    }
    for (const CountingPassage &passage : kCountingPassages) {
        SCOPED_TRACE(std::string(passage.page) + ": " + passage.what);
        bool found = false;
        const std::string word = WordBefore(PageText(passage.page), passage.marker, &found);
        ASSERT_TRUE(found) << "no \"" << passage.marker << "\"";
        int expected = 0;
        for (const Language &language : kLanguages)
            expected += passage.counts(language);
        EXPECT_EQ(expected, CountWord(word)) << "\"" << word << "\"";
    }
    bool found = false;
    const std::string highest =
        WordBefore(PageText("reference/languages.md"), ", means English", &found);
    ASSERT_TRUE(found) << "languages.md does not say which indices mean English";
    EXPECT_EQ(std::to_string(kLanguages[sizeof kLanguages / sizeof kLanguages[0] - 1].index),
              highest)
        << "the highest index languages.md names";
}

/* The passages' reading itself, on texts where it must name other rows. */
TEST(LanguageNames, ReadsNamesIndicesAndRanges)
{
    const std::vector<LanguageName> names = Names();
    const struct {
        const char *passage;
        std::set<int> indices;
        size_t errors;
    } cases[] = {
        {"Dutch, French and Spanish", {4, 7, 20}, 0},
        {"Chinese (2, 24) and Japanese (15)", {2, 15, 24}, 0},
        {"a language without texts (1, 3, 9 to 11, 21)", {1, 3, 9, 10, 11, 21}, 0},
        {"Portuguese (Brazil) and Spanish (traditional sort)", {18, 20}, 0},
        {"Chinese alone", {}, 1},
        {"German (7)", {7}, 1},
        {"no language here, not even Englishmen", {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.passage);
        const NamedLanguages named = LanguagesNamed(c.passage, names);
        EXPECT_EQ(c.indices, named.indices);
        EXPECT_EQ(c.errors, named.errors.size());
    }
    EXPECT_EQ(10, CountWord("ten"));
    EXPECT_EQ(25, CountWord("Twenty-five"));
    EXPECT_EQ(-1, CountWord("several"));
}

} // namespace
