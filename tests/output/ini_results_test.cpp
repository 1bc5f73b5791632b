/* ini_results_test.cpp - result keys written into section "Settings" of the
 * INI results file, read back as the host suite would. */
#include <gtest/gtest.h>

#include <string>

#include "output/ini_results.h"
#include "output/module_context.h"
#include "output_files.h"

namespace {

class IniResultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Context = ModuleContext();
        path = WorkFolder("output_ini") + "\\" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
        DeleteFileA(path.c_str());
        lstrcpynA(g_Context.szOutputFile, path.c_str(), MAX_PATH);
        IniResultsBegin();
    }

    void TearDown() override { g_Context = ModuleContext(); }

    std::string Value(const char *key) const
    {
        char value[256];
        GetPrivateProfileStringA("Settings", key, "<missing>", value, sizeof value, path.c_str());
        return value;
    }

    std::string path;
};

TEST_F(IniResultsTest, OtherSectionsAndKeysStay)
{
    ASSERT_TRUE(WriteWholeFile(path, "[Host]\r\nLanguage=7\r\n"
                                     "[Settings]\r\nszOld=earlier run\r\n"
                                     "[Zeta]\r\nz=last\r\n"));
    EXPECT_TRUE(WriteResultString("szDrv0_SMARTVersion", "1.1"));
    EXPECT_TRUE(WriteResultFlag("bDrive0_SmartInfoAvailable", 1));
    EXPECT_EQ("1.1", Value("szDrv0_SMARTVersion"));
    EXPECT_EQ("1", Value("bDrive0_SmartInfoAvailable"));
    EXPECT_EQ("earlier run", Value("szOld"));
    const std::string bytes = ReadWholeFile(path);
    EXPECT_NE(std::string::npos, bytes.find("[Host]\r\nLanguage=7\r\n")) << bytes;
    EXPECT_NE(std::string::npos, bytes.find("[Zeta]\r\nz=last")) << bytes;
}

TEST_F(IniResultsTest, SecondWriteOfAKeyWins)
{
    EXPECT_TRUE(WriteResultString("szDrive0_Atr5_Status", "Passed"));
    EXPECT_TRUE(WriteResultString("szDrive0_Atr5_Status", "Failed"));
    EXPECT_TRUE(WriteResultFlag("bDrive0_ExcdgDesLife", 1));
    EXPECT_TRUE(WriteResultFlag("bDrive0_ExcdgDesLife", 1));
    EXPECT_EQ("Failed", Value("szDrive0_Atr5_Status"));
    EXPECT_EQ("1", Value("bDrive0_ExcdgDesLife"));
    const std::string bytes = ReadWholeFile(path);
    EXPECT_EQ(bytes.find("szDrive0_Atr5_Status"), bytes.rfind("szDrive0_Atr5_Status")) << bytes;
}

TEST_F(IniResultsTest, FlagsAreUnsignedDecimal)
{
    struct Case {
        DWORD value;
        const char *text;
    };
    const Case cases[] = {{0, "0"}, {1, "1"}, {200, "200"}, {255, "255"}, {0xFFFFFFFFu, "4294967295"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(WriteResultFlag("dwDrive0_Atr5_Value", c.value));
        EXPECT_EQ(c.text, Value("dwDrive0_Atr5_Value"));
    }
}

TEST_F(IniResultsTest, UnwritablePathReturnsZero)
{
    const std::string folder = WorkFolder("output_ini") + "\\no such folder";
    lstrcpynA(g_Context.szOutputFile, (folder + "\\results.ini").c_str(), MAX_PATH);
    EXPECT_FALSE(WriteResultString("szSMARTVersion", "x"));
    EXPECT_FALSE(WriteResultFlag("bSuppsSMARTComndSet", 1));
    EXPECT_FALSE(FileExists(folder));
}

TEST_F(IniResultsTest, NullKeyOrValueRemovesNothing)
{
    ASSERT_TRUE(WriteResultString("szKept", "value"));
    const std::string before = ReadWholeFile(path);
    EXPECT_FALSE(WriteResultString("szKept", NULL));
    EXPECT_FALSE(WriteResultString(NULL, "value"));
    EXPECT_FALSE(WriteResultFlag(NULL, 1));
    EXPECT_EQ(before, ReadWholeFile(path));
    EXPECT_EQ("value", Value("szKept"));
}

TEST_F(IniResultsTest, EmptyOutputFileNameWritesNowhere)
{
    char windows[MAX_PATH];
    GetWindowsDirectoryA(windows, MAX_PATH);
    const std::string winIni = std::string(windows) + "\\win.ini";
    const std::string before = ReadWholeFile(winIni);
    g_Context.szOutputFile[0] = '\0';
    EXPECT_FALSE(WriteResultFlag("bProbe_EmptyName", 1));
    EXPECT_EQ(before, ReadWholeFile(winIni));
}

/* The file checked whole at the end is what the profile calls alone make
 * of the same keys: the check section is gone without a trace. */
TEST_F(IniResultsTest, FileCheckedWholeIsWhatTheKeysAloneMake)
{
    const char kEarlier[] = "[Host]\r\nLanguage=7\r\n[Settings]\r\nszOld=earlier run\r\n"
                            "[Zeta]\r\nz=last\r\n";
    const std::string alone = WorkFolder("output_ini") + "\\alone.ini";
    for (const char *earlier : {"", kEarlier}) {
        SCOPED_TRACE(earlier);
        ASSERT_TRUE(WriteWholeFile(path, earlier));
        ASSERT_TRUE(WriteWholeFile(alone, earlier));
        IniResultsBegin();
        for (const char *key : {"szDrv0_SMARTVersion", "bDrive0_SmartInfoAvailable", "szOld"}) {
            EXPECT_TRUE(WriteResultString(key, "1.1"));
            WritePrivateProfileStringA("Settings", key, "1.1", alone.c_str());
        }
        WritePrivateProfileStringA(NULL, NULL, NULL, path.c_str());
        EXPECT_TRUE(IniResultsEnd());
        EXPECT_EQ(ReadWholeFile(alone), ReadWholeFile(path));
    }
}

/* A run that writes no key leaves the file byte for byte as it was. */
TEST_F(IniResultsTest, RunWithoutKeysLeavesTheFileAsItWas)
{
    const char kEarlier[] = "[Settings]   \r\n  spaced = value \r\n\r\n\r\n";
    ASSERT_TRUE(WriteWholeFile(path, kEarlier));
    EXPECT_TRUE(IniResultsEnd());
    EXPECT_EQ(kEarlier, ReadWholeFile(path));
}

/* A file cut after the profile calls wrote it, or cut and built on by the
 * next key, as a refused write leaves it, is found. */
TEST_F(IniResultsTest, CutFileIsFound)
{
    const struct {
        const char *what;
        bool keyAfterTheCut;
    } cases[] = {{"cut at the end", false}, {"the next key written after the cut", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteWholeFile(path, "[Settings]\r\nThreshold=20\r\n[Host]\r\nkept=1\r\n"));
        IniResultsBegin();
        ASSERT_TRUE(WriteResultString("szDrv0_SMARTVersion", "1.1"));
        ASSERT_TRUE(WriteResultString("bDrive0_SmartInfoAvailable", "1"));
        const std::string whole = ReadWholeFile(path);
        ASSERT_TRUE(WriteWholeFile(path, whole.substr(0, whole.size() - 12)));
        if (c.keyAfterTheCut) {
            EXPECT_TRUE(WriteResultString("bDrive1_SmartInfoAvailable", "1"));
        }
        EXPECT_FALSE(IniResultsEnd());
    }
}

} // namespace
