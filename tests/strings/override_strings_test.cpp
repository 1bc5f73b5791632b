// Texts replaced by "OverrideText.DLL": which ids reach it, with which
// arguments, and when its answer is used.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "resource.h"
#include "strings/local_strings.h"
#include "test_host.h"
#include "test_paths.h"

namespace {

std::string TempFile(const char *name)
{
    return std::string(TEST_WORK_DIR) + "\\override_strings_" + name;
}

class OverrideStrings : public testing::Test {
protected:
    void SetUp() override
    {
        module_ = LoadLibraryExA(TALVIDRA_REAL_EXE, NULL, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(nullptr, module_);
        table_ = TempFile("table.txt");
        log_ = TempFile("calls.log");
        DeleteFileA(log_.c_str());
        ASSERT_TRUE(testhost::WriteWholeFile(
            table_, "3209=Override header\r\n3000=Override refusal\r\n3051=\r\n3220!1=scribble\r\n1=never asked\r\n"));
        SetEnvironmentVariableA("TALVIDRA_OVERRIDE_TABLE", table_.c_str());
        SetEnvironmentVariableA("TALVIDRA_OVERRIDE_LOG", log_.c_str());
        WriteProfileStringA("BRMRWIN", "CurrentLanguage", "8");
        SelectLanguage(module_);
    }

    void TearDown() override
    {
        SetEnvironmentVariableA("TALVIDRA_OVERRIDE_TABLE", NULL);
        SetEnvironmentVariableA("TALVIDRA_OVERRIDE_LOG", NULL);
        WriteProfileStringA("BRMRWIN", "CurrentLanguage", NULL);
    }

    std::string Entry(UINT id)
    {
        char text[LOCAL_STRING_SIZE] = "";
        LoadStringA(module_, id, text, sizeof text);
        return text;
    }

    HMODULE module_ = nullptr;
    std::string table_;
    std::string log_;
};

TEST_F(OverrideStrings, AnswerZeroReplacesTheTextEvenWhenEmpty)
{
    EXPECT_STREQ("Override header", LoadLocalString(IDS_ATTR_HEADER));
    EXPECT_STREQ("", LoadLocalString(IDS_SMART_VERSION));
    EXPECT_STREQ("Override refusal", LoadLocalString(IDS_NOT_STANDALONE))
        << "3000, the lowest id the library may replace";
}

TEST_F(OverrideStrings, OtherAnswersFallThroughToTheLanguagesTable)
{
    EXPECT_EQ(Entry(11220), LoadLocalString(IDS_STATUS_HEADING)) << "answer 1 after writing";
    EXPECT_EQ(Entry(11216), LoadLocalString(IDS_STATUS_PASSED)) << "no entry in the table";
}

TEST_F(OverrideStrings, CalledWithModuleNameIdLangIdAndBufferSize)
{
    LoadLocalString(IDS_ATTR_HEADER);
    LoadLocalString(IDS_DESC_TITLE);
    LoadLocalString(IDS_WINDOW_TITLE);
    EXPECT_EQ("module=override_strings_test id=3209 langid=0x0407 buffer=set size=500\r\n"
              "module=override_strings_test id=3001 langid=0x0407 buffer=set size=500\r\n",
              testhost::ReadWholeFile(log_))
        << "ids below 3000 never reach the library";
}

} // namespace
