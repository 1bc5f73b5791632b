/* override_dll_test.cpp - the test override library called directly: its
 * answers from the table, the bounds of every copy, and the call log. */
#include <windows.h>

#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include "test_paths.h"

namespace {

typedef UINT(WINAPI *GetBrMrStringFn)(const char *, UINT, UINT, char *, UINT);

const char kTable[] =
    "; texts for the override tests\r\n"
    "3209=Replaced\\ttext\\r\\n\r\n"
    "3001=\r\n"
    "3050!7=scribble\n"
    "3100=back\\\\slash\r\n";

std::string WorkFile(const char *name)
{
    return std::string(TEST_WORK_DIR) + "\\override_dll_" + name;
}

bool WriteText(const std::string &path, const char *text)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    WriteFile(file, text, lstrlenA(text), &written, nullptr);
    CloseHandle(file);
    return written == (DWORD)lstrlenA(text);
}

std::string ReadText(const std::string &path)
{
    char text[4096] = "";
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::string();
    DWORD read = 0;
    ReadFile(file, text, sizeof text - 1, &read, nullptr);
    CloseHandle(file);
    return std::string(text, read);
}

class OverrideDllTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        library_ = LoadLibraryA(OVERRIDE_DLL);
        ASSERT_NE(nullptr, library_) << OVERRIDE_DLL;
        getString_ = (GetBrMrStringFn)GetProcAddress(library_, "_GetBrMrString@20");
        ASSERT_NE(nullptr, getString_);
        ASSERT_TRUE(WriteText(table_, kTable));
        DeleteFileA(log_.c_str());
        SetEnvironmentVariableA("TALVIDRA_OVERRIDE_TABLE", table_.c_str());
        SetEnvironmentVariableA("TALVIDRA_OVERRIDE_LOG", log_.c_str());
    }
    void TearDown() override
    {
        SetEnvironmentVariableA("TALVIDRA_OVERRIDE_TABLE", nullptr);
        SetEnvironmentVariableA("TALVIDRA_OVERRIDE_LOG", nullptr);
        if (library_)
            FreeLibrary(library_);
    }

    HMODULE library_ = nullptr;
    GetBrMrStringFn getString_ = nullptr;
    std::string table_ = WorkFile("table.ini");
    std::string log_ = WorkFile("calls.log");
};

struct AnswerCase {
    const char *name;
    UINT id;
    UINT size;
    UINT result;
    const char *text;  /* the buffer afterwards; nullptr: untouched */
};

void PrintTo(const AnswerCase &c, std::ostream *out)
{
    *out << c.name;
}

const AnswerCase kAnswerCases[] = {
    {"Replacement", 3209, 500, 0, "Replaced\ttext\r\n"},
    {"CutToTheBufferSize", 3209, 5, 0, "Repl"},
    {"OneCharacterBufferGetsTheTerminatorOnly", 3209, 1, 0, ""},
    {"ExplicitEmptyText", 3001, 500, 0, ""},
    {"RefusalThatScribbles", 3050, 500, 7, "scribble"},
    {"EscapedBackslash", 3100, 500, 0, "back\\slash"},
    {"NotListed", 3999, 500, 1, nullptr},
    {"PrefixOfAListedIdIsNotListed", 320, 500, 1, nullptr},
    {"ZeroSizeTouchesNothing", 3209, 0, 1, nullptr},
};

class OverrideAnswerTest : public OverrideDllTest,
                           public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(OverrideAnswerTest, AnswersFromTheTable)
{
    const AnswerCase &c = GetParam();
    char buffer[600];
    memset(buffer, '#', sizeof buffer);
    buffer[sizeof buffer - 1] = '\0';

    UINT result = getString_("TALVIDRA", c.id, 0x0409, buffer, c.size);

    EXPECT_EQ(c.result, result);
    if (c.text) {
        EXPECT_STREQ(c.text, buffer);
        EXPECT_EQ('#', buffer[strlen(c.text) + 1]) << "nothing written past the text";
    } else {
        EXPECT_EQ('#', buffer[0]) << "buffer untouched";
    }
    EXPECT_EQ('#', buffer[c.size]) << "nothing written past the size";
}

INSTANTIATE_TEST_SUITE_P(Table, OverrideAnswerTest, ::testing::ValuesIn(kAnswerCases),
                         [](const ::testing::TestParamInfo<AnswerCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(OverrideDllTest, WithoutATableEveryIdAnswersOne)
{
    SetEnvironmentVariableA("TALVIDRA_OVERRIDE_TABLE", nullptr);
    char buffer[500] = "kept";

    EXPECT_EQ(1u, getString_("TALVIDRA", 3209, 0x0409, buffer, sizeof buffer));
    EXPECT_STREQ("kept", buffer);
}

TEST_F(OverrideDllTest, EveryCallIsLogged)
{
    char buffer[500];
    getString_("TALVIDRA", 3209, 0x0407, buffer, 500);
    getString_(nullptr, 3000, 0x0804, nullptr, 0);

    EXPECT_EQ("module=TALVIDRA id=3209 langid=0x0407 buffer=set size=500\r\n"
              "module=(null) id=3000 langid=0x0804 buffer=null size=0\r\n",
              ReadText(log_));
}

} // namespace
