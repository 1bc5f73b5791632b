// Reads the resources of the built module program back, loaded as a data
// file, and checks what the code and the host suite rely on: which language
// carries which string entries, the English base texts, the layout of every
// translation (blanks, line ends, tabs and format specifiers where the
// English entry has them), the menus, the accelerator table and the
// icon group.
#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "strings/language_table.h"
#include "test_paths.h"

namespace {

// A language as the language table describes it: descEntries, how many of
// the module description entries 1..6 its string table holds; windowTexts,
// whether it holds the window messages 3951..3960; menu, whether it has its
// own menu.
struct Language {
    int index;
    LANGID langId;
    UINT codePage;  // the language's ANSI code page
    const char *file;
    int descEntries;
    bool windowTexts;
    bool menu;
    const char *name;
};

#define LANGUAGE_ENTRY(index, langId, codePage, file, descEntries, windowTexts, menu, name) \
    {index, langId, codePage, file, descEntries, windowTexts != 0, menu != 0, name},
const Language kTable[] = {LANGUAGE_TABLE(LANGUAGE_ENTRY)};
#undef LANGUAGE_ENTRY

// The languages that carry a string table: those with a resource file.
std::vector<Language> LanguagesWithTexts()
{
    std::vector<Language> languages;
    for (const Language &lang : kTable) {
        if (lang.file[0] != '\0')
            languages.push_back(lang);
    }
    return languages;
}

const std::vector<Language> kLanguages = LanguagesWithTexts();

// Every base id of the vocabulary, the description entries included.
std::vector<UINT> VocabularyIds()
{
    std::vector<UINT> ids;
    for (UINT id = 1; id <= 6; ++id)
        ids.push_back(id);
    for (UINT id : {3000u, 3001u, 3050u, 3051u, 3052u, 3053u, 3056u, 3057u, 3058u, 3059u})
        ids.push_back(id);
    for (UINT id = 3200; id <= 3210; ++id)
        ids.push_back(id);
    for (UINT id = 3213; id <= 3228; ++id)
        ids.push_back(id);
    for (UINT id = 3951; id <= 3960; ++id)
        ids.push_back(id);
    return ids;
}

UINT EntryId(UINT base, int language)
{
    return base >= 3000 ? base + 1000 * language : base + 100 * language;
}

bool Carries(const Language &lang, UINT base)
{
    if (lang.index == 0)
        return true;
    if (base <= 6)
        return static_cast<int>(base) <= lang.descEntries;
    if (base == 3228)
        return false;
    if (base >= 3951)
        return lang.windowTexts;
    return true;
}

std::wstring Widen(const char *utf8)
{
    wchar_t buffer[256];
    int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, buffer, 256);
    return n > 0 ? std::wstring(buffer, n - 1) : std::wstring(L"<invalid UTF-8>");
}

class ModuleResources : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        module_ = LoadLibraryExA(TALVIDRA_REAL_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    }
    static void TearDownTestSuite()
    {
        if (module_)
            FreeLibrary(module_);
        module_ = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(nullptr, module_) << "cannot load " << TALVIDRA_REAL_EXE;
    }

    // The entry as stored (UTF-16, embedded NULs kept); empty when absent.
    static std::wstring Entry(UINT id)
    {
        const wchar_t *text = nullptr;
        int n = LoadStringW(module_, id, reinterpret_cast<LPWSTR>(&text), 0);
        return n > 0 && text ? std::wstring(text, n) : std::wstring();
    }

    // The entry as the module reads it, through LoadStringA into 500 characters.
    static std::string AnsiEntry(UINT id)
    {
        char buffer[500];
        int n = LoadStringA(module_, id, buffer, sizeof buffer);
        return std::string(buffer, n > 0 ? n : 0);
    }

    // The integer names of all resources of a type.
    static std::set<UINT> Names(LPCSTR type)
    {
        std::set<UINT> names;
        EnumResourceNamesA(module_, type, CollectName, reinterpret_cast<LONG_PTR>(&names));
        return names;
    }
    static BOOL CALLBACK CollectName(HMODULE, LPCSTR, LPSTR name, LONG_PTR names)
    {
        if (IS_INTRESOURCE(name))
            reinterpret_cast<std::set<UINT> *>(names)->insert(LOWORD(name));
        return TRUE;
    }

    static HMODULE module_;
};

HMODULE ModuleResources::module_ = nullptr;

// Layout of a text: the number of leading blanks, then the sequence of line
// ends, tabs, format specifiers and NULs, with each run of other characters
// shown as one 'x'. A translation must have the layout of its English entry.
std::wstring Layout(const std::wstring &text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == L' ')
        ++i;
    std::wstring layout = std::to_wstring(i) + L":";
    for (; i < text.size(); ++i) {
        wchar_t c = text[i];
        if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') {
            layout += L"R";
            ++i;
        } else if (c == L'\r' || c == L'\n' || c == L'\t' || c == L'\0') {
            layout += c == L'\r' ? L"r" : c == L'\n' ? L"N" : c == L'\t' ? L"T" : L"0";
        } else if (c == L'%') {
            layout += L'%';
            if (i + 1 < text.size())
                layout += text[++i];
        } else if (layout.back() != L'x') {
            layout += L'x';
        }
    }
    return layout;
}

TEST_F(ModuleResources, EachLanguageCarriesExactlyItsEntries)
{
    for (const Language &lang : kLanguages) {
        for (UINT base : VocabularyIds()) {
            UINT id = EntryId(base, lang.index);
            SCOPED_TRACE(testing::Message() << lang.name << ", base " << base << ", entry " << id);
            EXPECT_EQ(Carries(lang, base), !Entry(id).empty());
        }
    }
}

// Every string in the module is one of the vocabulary at the offset of a
// language that carries it, and lies in a block tagged with that language.
TEST_F(ModuleResources, NoStrayEntriesAndRightLanguageTags)
{
    std::set<UINT> expected;
    for (const Language &lang : kLanguages)
        for (UINT base : VocabularyIds())
            if (Carries(lang, base))
                expected.insert(EntryId(base, lang.index));

    for (UINT block : Names(RT_STRING)) {
        for (UINT id = (block - 1) * 16; id < block * 16; ++id) {
            if (!Entry(id).empty()) {
                SCOPED_TRACE(testing::Message() << "entry " << id);
                EXPECT_EQ(1u, expected.count(id));
            }
        }
    }
    for (const Language &lang : kLanguages) {
        for (UINT base : {1u, 3000u}) {
            UINT block = EntryId(base, lang.index) / 16 + 1;
            SCOPED_TRACE(testing::Message() << lang.name << ", block of " << base);
            EXPECT_NE(nullptr, FindResourceExA(module_, RT_STRING, MAKEINTRESOURCEA(block),
                                               lang.langId));
        }
    }
}

#define TEXT_CASE(id, literal) {id, literal, sizeof(literal) - 1}

TEST_F(ModuleResources, EnglishTextsAsLoadedByTheModule)
{
    const struct {
        UINT id;
        const char *text;
        size_t length;
    } cases[] = {
        TEXT_CASE(1, "SMART Info"),
        TEXT_CASE(2, "SMART low-level drive information"),
        TEXT_CASE(3, "TALVIDRA.HLP"),
        TEXT_CASE(4, "TALVIDRA"),
        TEXT_CASE(5, "101"),
        TEXT_CASE(6, "330"),
        TEXT_CASE(3000, "This module is part of Brindmoor For Windows.\nIt can not be executed by itself."),
        TEXT_CASE(3001, "SMART Information"),
        TEXT_CASE(3050, " SMART Information"),
        TEXT_CASE(3051, " SMART Version %i.%i\r\n"),
        TEXT_CASE(3052, " Supports SMART Identify Command\r\n"),
        TEXT_CASE(3053, " Does not support SMART Identify Command\r\n"),
        TEXT_CASE(3056, " Supports the SMART Command Set\r\n"),
        TEXT_CASE(3057, " Does not support the SMART Command Set\r\n"),
        TEXT_CASE(3058, " SMART Detection Capabilities\r\n"),
        TEXT_CASE(3059, "   4. Early versions of Windows 98 did not ship with the SMART virtual device driver.\r\n\r\n"),
        TEXT_CASE(3200, " SMART drive information is not available.\r\n\r\n"),
        TEXT_CASE(3201, " Unable to interface with the SMART drives. This can be caused by\r\n"),
        TEXT_CASE(3202, " several factors, the four most common of which are:\r\n\r\n"),
        TEXT_CASE(3203, "   1. The drives do not support the SMART interface\r\n"),
        TEXT_CASE(3204, "   2. The device driver handling your drive does not support the\r\n"),
        TEXT_CASE(3205, "        SMART interface\r\n"),
        TEXT_CASE(3206, "   3. The SMART interface provided by your drive's device drivers is\r\n"),
        TEXT_CASE(3207, "        such that this version of Brindmoor is unable to attach to it.\r\n"),
        TEXT_CASE(3208, " The drive is enabled for SMART, but there are no diagnostic attributes available\r\n"),
        TEXT_CASE(3209, " Update Method\tID\tValue\tThreshold\tStatus\r\n"),
        TEXT_CASE(3210, " Failed SMART_RCV_DRIVE_COMMAND command\r\n"),
        TEXT_CASE(3213, "Check attributes for data integrity threshold"),
        TEXT_CASE(3214, "Check attributes for design life threshold"),
        TEXT_CASE(3215, "Failed"),
        TEXT_CASE(3216, "Passed"),
        TEXT_CASE(3217, "Normal Operation"),
        TEXT_CASE(3218, "Offline Operation"),
        TEXT_CASE(3219, " No Attributes Available"),
        TEXT_CASE(3220, "Status"),
        TEXT_CASE(3221, " No Predictive Failures Detected\r\n"),
        TEXT_CASE(3222, " Predictive Failures Detected\r\n"),
        TEXT_CASE(3223, "SMART Data Collection Capabilities"),
        TEXT_CASE(3224, " Off-Line Data Collection NOT Implemented\r\n"),
        TEXT_CASE(3225, " Off-Line Data Collection Implemented\r\n"),
        TEXT_CASE(3226, " Self Test NOT Implemented\r\n"),
        TEXT_CASE(3227, " Self Test Implemented\r\n"),
        TEXT_CASE(3228, "Threshold values are the minimums required for passing results"),
        TEXT_CASE(3951, "Could not create the windowclass.\nLow on resources?"),
        TEXT_CASE(3952, "Could not create the main window.\nLow on resources?"),
        TEXT_CASE(3953, "Could not create the text list window.\nLow on resources?"),
        TEXT_CASE(3954, "Could not save data!\nTry cut and paste."),
        TEXT_CASE(3955, "\r\n\r\nBrindmoor For Windows\r\n"),
        // The save dialog's filter: description, NUL, patterns, two NULs.
        // LoadStringA has to count the NULs in its result.
        TEXT_CASE(3956, "Log Files\0*.log;*.txt\0\0"),
        TEXT_CASE(3957, "Edit control out of space."),
        TEXT_CASE(3959, "About Brindmoor For Windows"),
        TEXT_CASE(3960, "This function will be supported by the next\nversion of Brindmoor For Windows."),
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.id);
        EXPECT_EQ(std::string(c.text, c.length), AnsiEntry(c.id));
    }
}

// Entries 3 to 6 name files and numbers; a language that carries them keeps them.
TEST_F(ModuleResources, DescriptionEntriesThreeToSixUnchanged)
{
    for (const Language &lang : kLanguages) {
        if (lang.index == 0 || lang.descEntries < 6)
            continue;
        for (UINT base = 3; base <= 6; ++base) {
            SCOPED_TRACE(testing::Message() << lang.name << ", base " << base);
            EXPECT_EQ(Entry(base), Entry(EntryId(base, lang.index)));
        }
    }
}

TEST_F(ModuleResources, TranslationsKeepTheEnglishLayout)
{
    for (const Language &lang : kLanguages) {
        if (lang.index == 0)
            continue;
        for (UINT base : VocabularyIds()) {
            if (base == 3956 || !Carries(lang, base))
                continue;
            SCOPED_TRACE(testing::Message() << lang.name << ", base " << base);
            EXPECT_EQ(Layout(Entry(base)), Layout(Entry(EntryId(base, lang.index))));
        }
    }
}

// What the code does with particular texts: 3051 is formatted with two
// numbers, 3209 is split into five columns at its tabs, an attribute counts
// as failed when its status text equals 3215, the About box shows 3958 as
// the product line and two notice lines, and the save dialog reads 3956 as
// a filter list, which a translation holds as the description alone.
TEST_F(ModuleResources, TextsKeepWhatTheCodeReliesOn)
{
    for (const Language &lang : kLanguages) {
        SCOPED_TRACE(lang.name);
        std::wstring version = Entry(EntryId(3051, lang.index));
        size_t percents = 0, formats = 0;
        for (size_t i = 0; i < version.size(); ++i) {
            if (version[i] == L'%') {
                ++percents;
                formats += version.compare(i, 2, L"%i") == 0;
            }
        }
        EXPECT_EQ(2u, formats) << "3051";
        EXPECT_EQ(2u, percents) << "3051";

        std::wstring header = Entry(EntryId(3209, lang.index));
        size_t tabs = 0;
        for (wchar_t c : header)
            tabs += c == L'\t';
        EXPECT_EQ(4u, tabs) << "3209";
        ASSERT_GE(header.size(), 2u);
        EXPECT_EQ(L"\r\n", header.substr(header.size() - 2)) << "3209";

        EXPECT_NE(Entry(EntryId(3215, lang.index)), Entry(EntryId(3216, lang.index)));

        if (!lang.windowTexts)
            continue;
        std::wstring about = Entry(EntryId(3958, lang.index));
        EXPECT_EQ(0u, about.find(L"Brindmoor For Windows\n")) << "3958";
        size_t breaks = 0;
        for (wchar_t c : about)
            breaks += c == L'\n';
        EXPECT_EQ(2u, breaks) << "3958";
        EXPECT_NE(L'\n', about.back()) << "3958";

        if (lang.index == 0)
            continue;
        std::string filter = AnsiEntry(EntryId(3956, lang.index));
        EXPECT_FALSE(filter.empty()) << "3956";
        EXPECT_EQ(std::string::npos, filter.find('\0')) << "3956";
        EXPECT_EQ(std::string::npos, filter.find('*')) << "3956";
    }
}

// Report lines are built in 100-character buffers in the language's ANSI
// code page, so every text must fit there and be representable in it.
TEST_F(ModuleResources, TextsFitLinesInTheirCodePage)
{
    for (const Language &lang : kLanguages) {
        ASSERT_TRUE(IsValidCodePage(lang.codePage)) << lang.codePage;
        for (UINT base : VocabularyIds()) {
            if (!Carries(lang, base))
                continue;
            std::wstring text = Entry(EntryId(base, lang.index));
            SCOPED_TRACE(testing::Message() << lang.name << ", base " << base);
            char bytes[400];
            BOOL lossy = FALSE;
            int n = WideCharToMultiByte(lang.codePage, WC_NO_BEST_FIT_CHARS, text.data(),
                                        static_cast<int>(text.size()), bytes, sizeof bytes,
                                        nullptr, &lossy);
            EXPECT_GT(n, 0);
            EXPECT_LT(n, 100);
            EXPECT_FALSE(lossy);
        }
    }
}

// One menu tree, read back in order: four popups holding Save As, a
// separator and Exit; Copy; Refresh; About. English gives the captions; a
// language with a menu of its own has the same tree, every caption its own
// text with a mnemonic.
TEST_F(ModuleResources, MenusOfTheLanguagesThatHaveOne)
{
    struct Item {
        UINT id;  // 0: the separator
        const char *caption;
    };
    struct Popup {
        const char *caption;
        std::vector<Item> items;
    };
    const std::vector<Popup> english = {
        {"&File", {{108, "Save &As"}, {0, ""}, {101, "E&xit"}}},
        {"&Edit", {{102, "&Copy"}}},
        {"&Content", {{109, "&Refresh"}}},
        {"&Help", {{106, "&About Brindmoor"}}},
    };
    auto checkCaption = [](const Language &lang, const char *english, const wchar_t *caption) {
        if (lang.index == 0) {
            EXPECT_EQ(Widen(english), caption);
        } else {
            EXPECT_NE(L'\0', caption[0]) << english;
            EXPECT_NE(nullptr, wcschr(caption, L'&')) << "no mnemonic in the caption of " << english;
        }
    };

    std::set<UINT> ordinals;
    for (const Language &lang : kLanguages) {
        if (!lang.menu)
            continue;
        UINT ordinal = 10 + 1000 * lang.index;
        ordinals.insert(ordinal);
        SCOPED_TRACE(testing::Message() << lang.name << ", menu " << ordinal);
        EXPECT_NE(nullptr, FindResourceExA(module_, RT_MENU, MAKEINTRESOURCEA(ordinal), lang.langId));
        HMENU bar = LoadMenuA(module_, MAKEINTRESOURCEA(ordinal));
        ASSERT_NE(nullptr, bar);
        ASSERT_EQ(static_cast<int>(english.size()), GetMenuItemCount(bar));
        for (int p = 0; p < GetMenuItemCount(bar); ++p) {
            const Popup &popup = english[p];
            wchar_t caption[100];
            GetMenuStringW(bar, p, caption, 100, MF_BYPOSITION);
            checkCaption(lang, popup.caption, caption);
            HMENU sub = GetSubMenu(bar, p);
            ASSERT_NE(nullptr, sub) << popup.caption;
            ASSERT_EQ(static_cast<int>(popup.items.size()), GetMenuItemCount(sub)) << popup.caption;
            for (int i = 0; i < GetMenuItemCount(sub); ++i) {
                const Item &item = popup.items[i];
                MENUITEMINFOW info = {};
                info.cbSize = sizeof info;
                info.fMask = MIIM_FTYPE | MIIM_ID;
                ASSERT_TRUE(GetMenuItemInfoW(sub, i, TRUE, &info));
                EXPECT_EQ(item.id, info.wID) << item.caption;
                EXPECT_EQ(item.id == 0, (info.fType & MFT_SEPARATOR) != 0) << item.caption;
                if (item.id == 0)
                    continue;
                GetMenuStringW(sub, i, caption, 100, MF_BYPOSITION);
                checkCaption(lang, item.caption, caption);
            }
        }
        DestroyMenu(bar);
    }
    EXPECT_EQ(ordinals, Names(RT_MENU));
}

TEST_F(ModuleResources, OneAcceleratorTableForAllLanguages)
{
    EXPECT_EQ(std::set<UINT>{10}, Names(RT_ACCELERATOR));
    HACCEL table = LoadAcceleratorsA(module_, MAKEINTRESOURCEA(10));
    ASSERT_NE(nullptr, table);
    ACCEL entries[8];
    int n = CopyAcceleratorTableA(table, entries, 8);
    const ACCEL expected[] = {
        {0, 3, 102},                         // Ctrl+C as the character it produces
        {FVIRTKEY | FCONTROL, VK_INSERT, 102},
        {FVIRTKEY, VK_F1, 105},
    };
    ASSERT_EQ(3, n);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(testing::Message() << "entry " << i);
        EXPECT_EQ(expected[i].fVirt, entries[i].fVirt);
        EXPECT_EQ(expected[i].key, entries[i].key);
        EXPECT_EQ(expected[i].cmd, entries[i].cmd);
    }
    DestroyAcceleratorTable(table);
}

// Icon group 1 lists a 32x32 and a 16x16 image, each present as an icon
// resource that the system can turn into an icon.
TEST_F(ModuleResources, IconGroupWithBothSizes)
{
    EXPECT_EQ(std::set<UINT>{1}, Names(RT_GROUP_ICON));
    HRSRC group = FindResourceA(module_, MAKEINTRESOURCEA(1), RT_GROUP_ICON);
    ASSERT_NE(nullptr, group);
    auto *dir = static_cast<const BYTE *>(LockResource(LoadResource(module_, group)));
    ASSERT_NE(nullptr, dir);
    ASSERT_GE(SizeofResource(module_, group), 6u);
    WORD count = *reinterpret_cast<const WORD *>(dir + 4);
    ASSERT_EQ(SizeofResource(module_, group), 6u + 14u * count);

    std::set<int> sizes;
    for (WORD i = 0; i < count; ++i) {
        const BYTE *entry = dir + 6 + 14 * i;
        int size = entry[0];
        WORD id = *reinterpret_cast<const WORD *>(entry + 12);
        SCOPED_TRACE(testing::Message() << size << "x" << size);
        sizes.insert(size);
        EXPECT_EQ(size, entry[1]);
        HRSRC image = FindResourceA(module_, MAKEINTRESOURCEA(id), RT_ICON);
        ASSERT_NE(nullptr, image);
        DWORD bytes = SizeofResource(module_, image);
        EXPECT_EQ(*reinterpret_cast<const DWORD *>(entry + 8), bytes);
        auto *bits = static_cast<BYTE *>(LockResource(LoadResource(module_, image)));
        HICON icon = CreateIconFromResourceEx(bits, bytes, TRUE, 0x00030000, size, size, 0);
        EXPECT_NE(nullptr, icon);
        if (icon)
            DestroyIcon(icon);
    }
    EXPECT_EQ((std::set<int>{16, 32}), sizes);
}

}  // namespace
