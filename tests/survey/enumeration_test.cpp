/* enumeration_test.cpp - which devices the survey opens and which drives it
 * reports, on both platform families, and the explanation written when no
 * SMART device answers. */
#include "survey_fixture.h"

namespace {

/* A drive without SMART data: the per-drive steps write little. */
const char kQuietDrive[] = "ReadData=fail\r\nReadThresholds=fail\r\nReturnStatus=fail\r\n";

std::string NtDrive(int n, const std::string &keys = kQuietDrive)
{
    return "[PhysicalDrive" + std::to_string(n) + "]\r\n" + keys;
}

std::string NineX(const char *deviceKeys)
{
    return std::string("[Machine]\r\nFamily=9x\r\n[smartvsd]\r\n") + deviceKeys +
           "[Position0]\r\n[Position1]\r\n[Position2]\r\n[Position3]\r\n";
}

/* The opens and closes of the log, in order, as "open NAME -> ok|fail" and
 * "close NAME". */
std::vector<std::string> OpensAndCloses(const std::vector<std::string> &log)
{
    std::vector<std::string> result;
    for (const std::string &line : log) {
        if (line.compare(0, 5, "open ") == 0) {
            const size_t nameEnd = line.find(' ', 5);
            result.push_back("open " + line.substr(5, nameEnd - 5) +
                             line.substr(line.rfind(" -> ")));
        } else if (line.compare(0, 6, "close ") == 0) {
            result.push_back(line);
        }
    }
    return result;
}

std::vector<int> DriveHeadings(const std::string &list)
{
    std::vector<int> drives;
    for (int drive = 0; drive < 4; ++drive)
        if (list.find("\r\nDRIVE " + std::to_string(drive) + "\r\n\r\n") != std::string::npos)
            drives.push_back(drive);
    return drives;
}

const char kExplanationStart[] = " SMART drive information is not available.\r\n\r\n"
                                 " Unable to interface with the SMART drives.";

struct EnumerationCase {
    const char *name;
    std::string driveSet;
    std::vector<std::string> opens;
    std::vector<int> drives;
    bool explanation;
};

void PrintTo(const EnumerationCase &c, std::ostream *out) { *out << c.name; }

class Enumeration : public SurveyTest, public ::testing::WithParamInterface<EnumerationCase> {};

TEST_P(Enumeration, OpensDevicesAndReportsDrives)
{
    const EnumerationCase &c = GetParam();
    ASSERT_TRUE(Machine(c.driveSet));
    const std::string list = ListReport();
    EXPECT_EQ(c.opens, OpensAndCloses(RequestLog()));
    EXPECT_EQ(c.drives, DriveHeadings(list)) << list;
    EXPECT_EQ(c.explanation, list.find(kExplanationStart) != std::string::npos) << list;
}

const std::string kP0 = "\\\\.\\PhysicalDrive0", kP1 = "\\\\.\\PhysicalDrive1",
                  kP2 = "\\\\.\\PhysicalDrive2", kVxd = "\\\\.\\smartvsd";

INSTANTIATE_TEST_SUITE_P(
    Machines, Enumeration,
    ::testing::Values(
        EnumerationCase{"NtStopsAtTheFirstDriveNumberThatCannotBeOpened",
                        NtDrive(0) + NtDrive(1) + NtDrive(3),
                        {"open " + kP0 + " -> ok", "close " + kP0, "open " + kP1 + " -> ok",
                         "close " + kP1, "open " + kP2 + " -> fail"},
                        {0, 1},
                        false},
        EnumerationCase{"NtDriveRefusingTheVersionIsLeftOut",
                        NtDrive(0, "GetVersion=0\r\n") + NtDrive(1),
                        {"open " + kP0 + " -> ok", "close " + kP0, "open " + kP1 + " -> ok",
                         "close " + kP1, "open " + kP2 + " -> fail"},
                        {1},
                        false},
        EnumerationCase{"NtDriveZeroNotOpenable",
                        NtDrive(0, "Open=0\r\n") + NtDrive(1),
                        {"open " + kP0 + " -> fail"},
                        {},
                        true},
        EnumerationCase{"NtWithoutDrives", "", {"open " + kP0 + " -> fail"}, {}, true},
        EnumerationCase{"NineXMap05SurveysPositionsZeroAndTwo", NineX("IDEDeviceMap=0x05\r\n"),
                        {"open " + kVxd + " -> ok", "close " + kVxd},
                        {0, 2},
                        false},
        EnumerationCase{"NineXMap11HasOnlyAnAtapiDevice", NineX("IDEDeviceMap=0x11\r\n"),
                        {"open " + kVxd + " -> ok", "close " + kVxd},
                        {},
                        false},
        EnumerationCase{"NineXMap00", NineX("IDEDeviceMap=0x00\r\n"),
                        {"open " + kVxd + " -> ok", "close " + kVxd},
                        {},
                        false},
        EnumerationCase{"NineXMap0FSurveysAllFour", NineX("IDEDeviceMap=0x0F\r\n"),
                        {"open " + kVxd + " -> ok", "close " + kVxd},
                        {0, 1, 2, 3},
                        false},
        EnumerationCase{"NineXDeviceRefusingTheVersion",
                        NineX("IDEDeviceMap=0x0F\r\nGetVersion=0\r\n"),
                        {"open " + kVxd + " -> ok", "close " + kVxd},
                        {},
                        true},
        EnumerationCase{"NineXWithoutTheVirtualDeviceDriver", "[Machine]\r\nFamily=9x\r\n",
                        {"open " + kVxd + " -> fail"},
                        {},
                        true}),
    [](const ::testing::TestParamInfo<EnumerationCase> &info) {
        return std::string(info.param.name);
    });

/* The INI value of the version line is stored trimmed by the platform's
 * profile writer (Wine's); the survey passes the whole line. */
TEST_F(SurveyTest, NineXMap00GivesTheThreeVersionLinesAndNothingElse)
{
    ASSERT_TRUE(Machine(NineX("IDEDeviceMap=0x00\r\nVersion=2\r\nRevision=3\r\nCapabilities=0x04\r\n")));
    EXPECT_EQ(" SMART Version 2.3\r\n"
              " Does not support SMART Identify Command\r\n"
              " Supports the SMART Command Set\r\n",
              ListReport());
    EXPECT_EQ("szSMARTVersion=SMART Version 2.3\n"
              "bSuppsSMARTIdentComnd=0\n"
              "bSuppsSMARTComndSet=1\n",
              IniReport());
}

const char kExplanation[] =
    " SMART drive information is not available.\r\n\r\n"
    " Unable to interface with the SMART drives. This can be caused by\r\n"
    " several factors, the four most common of which are:\r\n\r\n"
    "   1. The drives do not support the SMART interface\r\n"
    "   2. The device driver handling your drive does not support the\r\n"
    "        SMART interface\r\n"
    "   3. The SMART interface provided by your drive's device drivers is\r\n"
    "        such that this version of Brindmoor is unable to attach to it.\r\n"
    "   4. Early versions of Windows 98 did not ship with the SMART virtual device driver.\r\n"
    "\r\n";

TEST_F(SurveyTest, ExplanationInTheListIsTheTextsAlone)
{
    ASSERT_TRUE(Machine("[Machine]\r\nFamily=9x\r\n"));
    EXPECT_EQ(kExplanation, ListReport());
}

TEST_F(SurveyTest, ExplanationInHtmlHasItsParagraphAndBreakPieces)
{
    ASSERT_TRUE(Machine(""));
    EXPECT_EQ(" SMART drive information is not available.\r\n\r\n"
              "<p>"
              " Unable to interface with the SMART drives. This can be caused by\r\n"
              " several factors, the four most common of which are:\r\n\r\n"
              "<p>"
              "   1. The drives do not support the SMART interface\r\n"
              "<br>"
              "   2. The device driver handling your drive does not support the\r\n"
              "        SMART interface\r\n"
              "<br>"
              "   3. The SMART interface provided by your drive's device drivers is\r\n"
              "        such that this version of Brindmoor is unable to attach to it.\r\n"
              "<br>"
              "   4. Early versions of Windows 98 did not ship with the SMART virtual device "
              "driver.\r\n\r\n",
              HtmlReport());
}

TEST_F(SurveyTest, ExplanationWritesNoKey)
{
    ASSERT_TRUE(Machine(""));
    EXPECT_EQ("", IniReport());
}

TEST_F(SurveyTest, DriveWithoutSmartDataGetsTheNoticeAndKeyZero)
{
    ASSERT_TRUE(Machine(NtDrive(0) + NtDrive(1, "")));
    const std::string list = ListReport();
    EXPECT_EQ(1, Occurrences(DriveSection(list, 0), " SMART drive information is not available.\r\n\r\n"))
        << list;
    EXPECT_EQ(0, Occurrences(DriveSection(list, 1), "not available")) << list;
    const std::string keys = IniReport();
    EXPECT_NE(std::string::npos, keys.find("bDrive0_SmartInfoAvailable=0\n")) << keys;
    EXPECT_NE(std::string::npos, keys.find("bDrive1_SmartInfoAvailable=1\n")) << keys;
    const std::string html = HtmlReport();
    EXPECT_NE(std::string::npos,
              html.find("<h2>Drive 0</h2>\r\n<h3>SMART Data Collection Capabilities</h3>"))
        << html;
    EXPECT_NE(std::string::npos,
              html.find("</table>\r\n<h4> SMART drive information is not available.\r\n\r\n</h4>"
                        "\r\n<h2>Drive 1</h2>"))
        << html;
}

TEST_F(SurveyTest, NineXVersionTableIsClosedByTheFirstDriveHeading)
{
    ASSERT_TRUE(Machine(NineX("IDEDeviceMap=0x01\r\nVersion=1\r\nRevision=0\r\nCapabilities=0x05\r\n")));
    const std::string html = HtmlReport();
    EXPECT_EQ(0u, html.find("<table>\r\n"
                            "\r\n<tr>\r\n<td line>SMART Version 1.0\r\n</td>\r\n</tr>\r\n"
                            "\r\n<tr>\r\n<td line>Supports SMART Identify Command\r\n</td>\r\n</tr>\r\n"
                            "\r\n<tr>\r\n<td line>Supports the SMART Command Set\r\n</td>\r\n</tr>\r\n"
                            "</table>\r\n"
                            "<h2>Drive 0</h2>\r\n"))
        << html;
    const std::string keys = IniReport();
    EXPECT_EQ(0u, keys.find("szSMARTVersion=SMART Version 1.0\n"
                            "bSuppsSMARTIdentComnd=1\n"
                            "bSuppsSMARTComndSet=1\n"))
        << keys;
}

} // namespace
