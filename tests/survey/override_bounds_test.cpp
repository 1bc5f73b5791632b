/* override_bounds_test.cpp - texts from the string-override library that
 * are longer than the report's 100-character line buffers, or that carry
 * conversions of their own: the module started through the test host with
 * the test override library beside it. Lines keep their line end and are
 * cut to 99 characters, attribute rows keep all five columns, and the text
 * keys carry the whole texts. */
#include "test_host.h"
#include "test_paths.h"

using namespace testhost;

namespace {

const std::string kVersionText = std::string(150, 'V') + " %s%n %i.%i\\r\\n";
const std::string kVerdictText = std::string(200, 'H') + "\\r\\n";
const std::string kMethodText(120, 'N');
const std::string kPassedText(120, 'P');

class OverrideBounds : public ::testing::Test {
protected:
    void SetUp() override
    {
        RemoveLanguage();
        ASSERT_TRUE(PrepareProgramFolder(TALVIDRA_SIM_EXE, &dir_));
        ASSERT_TRUE(CopyInto(dir_.folder, OVERRIDE_DLL, kOverrideDll));
        ASSERT_TRUE(WriteInto(dir_.folder, kDrivesIni, "[PhysicalDrive0]\r\nAttr0=5 0x33 100 100 36\r\n"));
        table_ = PathIn(dir_.folder, "override.txt");
        ASSERT_TRUE(WriteWholeFile(table_, "3051=" + kVersionText + "\r\n3221=" + kVerdictText +
                                               "\r\n3217=" + kMethodText + "\r\n3216=" +
                                               kPassedText + "\r\n"));
    }

    RunResult RunWith(const std::string &tail)
    {
        Launch launch = LaunchOf(dir_.program, tail);
        launch.env.push_back({"TALVIDRA_OVERRIDE_TABLE", table_});
        return testhost::Run(launch);
    }

    SavedHostSettings saved_;
    ProgramFolder dir_;
    std::string table_;
};

TEST_F(OverrideBounds, ListLinesAreCutAndKeepTheirLineEnds)
{
    HostList list;
    RunResult run = RunWith("W=" + list.HandleText() + " X=0 Y=0 X2=0 Y2=0 A=0");
    ASSERT_TRUE(Finished(run));
    const std::string text = list.Text();
    EXPECT_NE(std::string::npos, text.find("\r\n" + std::string(97, 'V') + "\r\n")) << text;
    EXPECT_EQ(std::string::npos, text.find(std::string(98, 'V'))) << text;
    EXPECT_NE(std::string::npos, text.find("\r\n" + std::string(97, 'H') + "\r\n")) << text;
    /* 99 characters: 13 for the numbers, tabs and row end, 43 for each text. */
    EXPECT_NE(std::string::npos, text.find("\r\n" + std::string(43, 'N') + "\t5\t100\t36\t" +
                                           std::string(43, 'P') + "\t\r\n"))
        << text;
}

TEST_F(OverrideBounds, TextKeysCarryTheWholeTexts)
{
    const std::string results = PathIn(dir_.folder, "results.ini");
    RunResult run = RunWith("W=0 X=0 Y=0 X2=0 Y2=0 A=0 F=20000000 FN=" + results);
    ASSERT_TRUE(Finished(run));
    EXPECT_EQ(kMethodText, ReadIniString(results, "Settings", "szDrive0_Atr5_UpdMeth"));
    EXPECT_EQ(kPassedText, ReadIniString(results, "Settings", "szDrive0_Atr5_Status"));
    EXPECT_EQ("0", ReadIniString(results, "Settings", "bDrive0_Atr5_ExcdgDesLife"));
    EXPECT_EQ("1.1", ReadIniString(results, "Settings", "szDrv0_SMARTVersion"));
}

} // namespace
