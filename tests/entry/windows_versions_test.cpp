/* windows_versions_test.cpp - the real module (bin/TALVIDRA.EXE, the real
 * driver calls) in a host-list run under each Windows version Wine can play.
 * Wine takes the version the program sees from the value "Version" of
 * HKCU\Software\Wine\AppDefaults\TALVIDRA.EXE (for this program only), which
 * the test sets before each run and puts back afterwards (WineVersionOf). A
 * version of the 9x family takes the 9x path: the detection-capabilities
 * heading, then the SMART driver \\.\smartvsd, which Wine lacks; an NT version opens
 * \\.\PhysicalDrive0 and up, which Wine does not serve either. Both end with
 * the explanation of a machine without a SMART device. */
#include "launch_fixture.h"

#include <string>

using namespace testhost;

namespace {

struct VersionCase {
    const char *version;  /* the Wine name of the Windows version */
    bool nineX;           /* of the Windows 95/98/Me family */
};

const VersionCase kVersions[] = {
    {"win95", true}, {"win98", true}, {"winme", true},  {"nt40", false},
    {"win2k", false}, {"winxp", false}, {"win7", false}, {"win10", false},
};

void PrintTo(const VersionCase &c, std::ostream *out)
{
    *out << c.version;
}

class WindowsVersionTest : public LaunchTest, public ::testing::WithParamInterface<VersionCase> {
protected:
    void SetUp() override
    {
        testhost::RemoveLanguage();
        ASSERT_TRUE(testhost::PrepareProgramFolder(TALVIDRA_REAL_EXE, &dir_));
    }

    /* A heading of the text list: a line in capitals between blank lines. */
    std::string Heading(UINT id) const
    {
        std::string text = ModuleText(id);
        CharUpperBuffA(&text[0], (DWORD)text.size());
        return "\r\n" + text + "\r\n\r\n";
    }
    /* What the list holds for a machine without a SMART device. */
    std::string Explanation() const
    {
        std::string text;
        for (UINT id : {3200u, 3201u, 3202u, 3203u, 3204u, 3205u, 3206u, 3207u, 3059u})
            text += ModuleText(id);
        return text;
    }
};

TEST_P(WindowsVersionTest, HostListRunTakesTheFamilyPath)
{
    WineVersionOf version("TALVIDRA.EXE", GetParam().version);
    ASSERT_TRUE(version.set()) << "cannot set the Wine version " << GetParam().version;
    HostList list;

    RunResult run = testhost::Run(LaunchWith("W=" + list.HandleText() + " X=0 Y=0 X2=0 Y2=0 A=0"));

    ASSERT_TRUE(Finished(run));
    EXPECT_EQ(0u, run.exitCode);
    EXPECT_TRUE(run.boxes.empty()) << run.boxes[0];
    std::string expected = Heading(3050);
    if (GetParam().nineX)
        expected += Heading(3058);
    expected += Explanation();
    EXPECT_EQ(expected, list.Text());
}

INSTANTIATE_TEST_SUITE_P(Wine, WindowsVersionTest, ::testing::ValuesIn(kVersions),
                         [](const ::testing::TestParamInfo<VersionCase> &info) {
                             return std::string(info.param.version);
                         });

} // namespace
