/* steps_test.cpp - the three per-drive steps through all three sinks: the
 * decision and failure tables of the capabilities, the predictive-failure
 * status and the attribute table, the attribute tables' layout and keys,
 * iHideAttributes, and drives that return arbitrary data. */
#include "survey_fixture.h"

#include <set>

#include "drive_keys.h"
#include "survey/attribute_walk.h"

namespace {

const char kCapsHeading[] = "\r\nSMART DATA COLLECTION CAPABILITIES\r\n\r\n";
const char kStatusHeading[] = "\r\nSTATUS\r\n\r\n";
const char kNoSmartInfo[] = " SMART drive information is not available.\r\n\r\n";
const char kRcvFailed[] = " Failed SMART_RCV_DRIVE_COMMAND command\r\n";
/* The notice of a drive that answered READ DATA with an empty table. */
const char kNoAttributes[] = "there are no diagnostic attributes available";
const char kNtInterface11[] = " SMART Version 1.1\r\n"
                              " Supports SMART Identify Command\r\n"
                              " Supports the SMART Command Set\r\n";
/* Drive 0 of the NT family with SMART version 1.1 and both driver capabilities. */
const DriveKeys kNtDrive11 = DriveKeys(0).Interface("1.1", true, true);
/* The survey passes the version line with its leading blank and line end;
 * the platform's profile writer (Wine's) stores the value trimmed. */
const char kNineXDeviceKeys[] = "szSMARTVersion=SMART Version 1.1\n"
                                "bSuppsSMARTIdentComnd=1\n"
                                "bSuppsSMARTComndSet=1\n";

/* ---- capabilities ---- */

struct CapsCase {
    const char *name;
    std::string driveSet;
    std::string section; /* the list under DRIVE 0 */
    std::string keys;
};

void PrintTo(const CapsCase &c, std::ostream *out) { *out << c.name; }

class Capabilities : public SurveyTest, public ::testing::WithParamInterface<CapsCase> {};

TEST_P(Capabilities, LinesAndKeys)
{
    const CapsCase &c = GetParam();
    ASSERT_TRUE(Machine(c.driveSet));
    EXPECT_EQ(c.section, DriveSection(ListReport(), 0));
    EXPECT_EQ(c.keys, IniReport());
}

/* Only the capabilities step answers. */
std::string NtCaps(const std::string &keys)
{
    return "[PhysicalDrive0]\r\nReadThresholds=fail\r\nReturnStatus=fail\r\n" + keys;
}

std::string NineXCaps(const std::string &keys)
{
    return "[Machine]\r\nFamily=9x\r\n[smartvsd]\r\nIDEDeviceMap=0x01\r\n"
           "[Position0]\r\nReadThresholds=fail\r\nReturnStatus=fail\r\n" +
           keys;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Capabilities,
    ::testing::Values(
        CapsCase{"NtAllCapabilities",
                 NtCaps("Version=1\r\nRevision=1\r\nCapabilities=0x07\r\nOfflineCapability=0x5B\r\n"),
                 std::string(kCapsHeading) + kNtInterface11 +
                     " Off-Line Data Collection Implemented\r\n"
                     " Self Test Implemented\r\n",
                 kNtDrive11.Capabilities(true, true).Text()},
        CapsCase{"NtAtapiIdentifyOnlyAndSelfTestOnly",
                 NtCaps("Capabilities=0x02\r\nOfflineCapability=0x10\r\n"),
                 std::string(kCapsHeading) +
                     " SMART Version 1.1\r\n"
                     " Does not support SMART Identify Command\r\n"
                     " Does not support the SMART Command Set\r\n"
                     " Off-Line Data Collection NOT Implemented\r\n"
                     " Self Test Implemented\r\n",
                 DriveKeys(0).Interface("1.1", false, false).Capabilities(false, true).Text()},
        CapsCase{"NtIdentifyOnlyAndOffLineCollectionOnly",
                 NtCaps("Version=255\r\nRevision=200\r\nCapabilities=0xFFFFFFFA\r\n"
                        "OfflineCapability=0xEF\r\n"),
                 std::string(kCapsHeading) +
                     " SMART Version 255.200\r\n"
                     " Does not support SMART Identify Command\r\n"
                     " Does not support the SMART Command Set\r\n"
                     " Off-Line Data Collection Implemented\r\n"
                     " Self Test NOT Implemented\r\n",
                 DriveKeys(0).Interface("255.200", false, false).Capabilities(true, false).Text()},
        CapsCase{"NtReadDataRefusedKeepsTheInterfaceLines",
                 NtCaps("ReadData=fail\r\nOfflineCapability=0x11\r\n"),
                 std::string(kCapsHeading) + kNtInterface11 + kNoSmartInfo,
                 kNtDrive11.Unavailable().Text()},
        CapsCase{"NtDriverErrorIsNotExamined", NtCaps("ReadData=error\r\nOfflineCapability=0x11\r\n"),
                 std::string(kCapsHeading) + kNtInterface11 +
                     " Off-Line Data Collection NOT Implemented\r\n"
                     " Self Test NOT Implemented\r\n",
                 kNtDrive11.Capabilities(false, false).Text()},
        CapsCase{"NineXDriveLinesOnly", NineXCaps("OfflineCapability=0x11\r\n"),
                 std::string(kCapsHeading) +
                     " Off-Line Data Collection Implemented\r\n"
                     " Self Test Implemented\r\n",
                 kNineXDeviceKeys + DriveKeys(0).Capabilities(true, true).Text()},
        CapsCase{"NineXReadDataRefusedWritesNothing", NineXCaps("ReadData=fail\r\n"),
                 kNoSmartInfo, kNineXDeviceKeys + DriveKeys(0).Unavailable().Text()}),
    [](const ::testing::TestParamInfo<CapsCase> &info) { return std::string(info.param.name); });

TEST_F(SurveyTest, CapabilitiesInHtmlAreOneLineTable)
{
    ASSERT_TRUE(Machine(NtCaps("OfflineCapability=0x01\r\n")));
    EXPECT_EQ("<h2>Drive 0</h2>\r\n"
              "<h3>SMART Data Collection Capabilities</h3>\r\n"
              "<table>\r\n"
              "\r\n<tr>\r\n<td line>SMART Version 1.1\r\n</td>\r\n</tr>\r\n"
              "\r\n<tr>\r\n<td line>Supports SMART Identify Command\r\n</td>\r\n</tr>\r\n"
              "\r\n<tr>\r\n<td line>Supports the SMART Command Set\r\n</td>\r\n</tr>\r\n"
              "\r\n<tr>\r\n<td line>Off-Line Data Collection Implemented\r\n</td>\r\n</tr>\r\n"
              "\r\n<tr>\r\n<td line>Self Test NOT Implemented\r\n</td>\r\n</tr>\r\n"
              "</table>\r\n",
              HtmlReport());
}

TEST_F(SurveyTest, NineXRefusedReadDataClosesNoTableOfItsOwn)
{
    ASSERT_TRUE(Machine(NineXCaps("ReadData=fail\r\n")));
    const std::string html = HtmlReport();
    EXPECT_EQ(1, Occurrences(html, "</table>")) << html; /* the version table only */
    EXPECT_EQ(0, Occurrences(html, "<h3>")) << html;
}

/* ---- predictive-failure status ---- */

struct StatusCase {
    const char *name;
    const char *driveKeys;
    std::string statusPart; /* list text between the capability lines and the end */
    DriveKeys keys;
    const char *html;       /* the status section in HTML, "" when there is none */
};

void PrintTo(const StatusCase &c, std::ostream *out) { *out << c.name; }

class PredictiveStatus : public SurveyTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(PredictiveStatus, RegistersDecideTheVerdict)
{
    const StatusCase &c = GetParam();
    ASSERT_TRUE(Machine(std::string("[PhysicalDrive0]\r\nReadData=fail\r\nReadThresholds=fail\r\n") +
                        c.driveKeys));
    EXPECT_EQ(std::string(kCapsHeading) + kNtInterface11 + c.statusPart,
              DriveSection(ListReport(), 0));
    EXPECT_EQ(c.keys.Text(), IniReport());
    const std::string html = HtmlReport();
    if (*c.html)
        EXPECT_NE(std::string::npos, html.find(c.html)) << html;
    else
        EXPECT_EQ(std::string::npos, html.find("<h3>Status</h3>")) << html;
}

const std::string kNoVerdict = std::string(kStatusHeading) + kNoSmartInfo;
const char kEmptyStatusTable[] = "<h3>Status</h3>\r\n<table>\r\n</table>\r\n<h4>";

INSTANTIATE_TEST_SUITE_P(
    Table, PredictiveStatus,
    ::testing::Values(
        StatusCase{"NoThresholdExceeded", "Status=0x4F 0xC2\r\n",
                   std::string(kStatusHeading) + " No Predictive Failures Detected\r\n",
                   kNtDrive11.Verdict(false),
                   "<h3>Status</h3>\r\n<table>\r\n\r\n<tr>\r\n"
                   "<td line>No Predictive Failures Detected\r\n</td>\r\n</tr>\r\n</table>\r\n"},
        StatusCase{"ThresholdExceeded", "Status=0xF4 0x2C\r\n",
                   std::string(kStatusHeading) + " Predictive Failures Detected\r\n",
                   kNtDrive11.Verdict(true),
                   "<td line>Predictive Failures Detected\r\n</td>"},
        StatusCase{"MixedPairGivesNoVerdict", "Status=0xF4 0xC2\r\n", kNoVerdict,
                   kNtDrive11.Unavailable(), kEmptyStatusTable},
        StatusCase{"OtherMixedPair", "Status=0x4F 0x2C\r\n", kNoVerdict,
                   kNtDrive11.Unavailable(), kEmptyStatusTable},
        StatusCase{"ZeroRegisters", "Status=0x00 0x00\r\n", kNoVerdict,
                   kNtDrive11.Unavailable(), kEmptyStatusTable},
        StatusCase{"SwappedPair", "Status=0xC2 0x4F\r\n", kNoVerdict,
                   kNtDrive11.Unavailable(), kEmptyStatusTable},
        StatusCase{"RequestRefused", "ReturnStatus=fail\r\n", kNoSmartInfo,
                   kNtDrive11.Unavailable(), ""},
        StatusCase{"DriverError", "ReturnStatus=error\r\nStatus=0x4F 0xC2\r\n", kNoSmartInfo,
                   kNtDrive11.Unavailable(), ""}),
    [](const ::testing::TestParamInfo<StatusCase> &info) { return std::string(info.param.name); });

/* ---- attribute requests that fail ---- */

struct AttributeFailureCase {
    const char *name;
    const char *driveKeys;
    int rcvFailedLines;
    bool available;
};

void PrintTo(const AttributeFailureCase &c, std::ostream *out) { *out << c.name; }

class AttributeFailure : public SurveyTest,
                         public ::testing::WithParamInterface<AttributeFailureCase> {};

TEST_P(AttributeFailure, OnlyTheListHearsOfIt)
{
    const AttributeFailureCase &c = GetParam();
    ASSERT_TRUE(Machine(std::string("[PhysicalDrive0]\r\nReturnStatus=fail\r\nAttr0=5 0x33 100 100 36\r\n") +
                        c.driveKeys));
    const std::string list = ListReport();
    EXPECT_EQ(c.rcvFailedLines, Occurrences(list, kRcvFailed)) << list;
    EXPECT_EQ(0, Occurrences(list, "CHECK ATTRIBUTES")) << list;
    EXPECT_EQ(0, Occurrences(list, kNoAttributes)) << "no table was read:\n" << list;
    const std::string keys = IniReport();
    EXPECT_EQ(std::vector<std::string>(), AttributeKeyNames(keys)) << keys;
    EXPECT_NE(std::string::npos, keys.find(c.available ? "bDrive0_SmartInfoAvailable=1\n"
                                                       : "bDrive0_SmartInfoAvailable=0\n"))
        << keys;
    const std::string html = HtmlReport();
    EXPECT_EQ(std::string::npos, html.find("Failed SMART_RCV")) << html;
    EXPECT_EQ(std::string::npos, html.find("Check attributes")) << html;
    EXPECT_EQ(std::string::npos, html.find(kNoAttributes)) << html;
}

INSTANTIATE_TEST_SUITE_P(
    Table, AttributeFailure,
    ::testing::Values(
        /* the capabilities' READ DATA succeeds in both threshold cases */
        AttributeFailureCase{"ThresholdsRefused", "ReadThresholds=fail\r\n", 0, true},
        AttributeFailureCase{"ThresholdsDriverError", "ReadThresholds=error\r\n", 1, true},
        /* ReadData governs both READ DATA requests of the drive */
        AttributeFailureCase{"DataRefused", "ReadData=fail\r\n", 1, false},
        AttributeFailureCase{"DataDriverError", "ReadData=error\r\n", 0, true}),
    [](const ::testing::TestParamInfo<AttributeFailureCase> &info) {
        return std::string(info.param.name);
    });

/* ---- attribute tables ---- */

/* The list from the first attribute table (or its notice) to the end. */
std::string AttributePart(const std::string &list)
{
    size_t start = list.find("\r\nCHECK ATTRIBUTES");
    if (start == std::string::npos)
        start = list.find(" The drive is enabled");
    return start == std::string::npos ? "(no attribute part)" : list.substr(start);
}

std::string AttributeDrive(const std::string &attributes)
{
    return "[PhysicalDrive0]\r\nReturnStatus=fail\r\nOfflineCapability=0x11\r\n" + attributes;
}

const char kDesignLife[] = "\r\nCHECK ATTRIBUTES FOR DESIGN LIFE THRESHOLD\r\n\r\n";
const char kIntegrity[] = "\r\nCHECK ATTRIBUTES FOR DATA INTEGRITY THRESHOLD\r\n\r\n";
const char kHeader[] = " Update Method\tID\tValue\tThreshold\tStatus\r\n";
const char kNote[] = "\r\nTHRESHOLD VALUES ARE THE MINIMUMS REQUIRED FOR PASSING RESULTS\r\n\r\n";
/* The drive of AttributeDrive before its attribute keys. */
const DriveKeys kAttributeDriveKeys = kNtDrive11.Capabilities(true, true);
const char kNormal[] = "Normal Operation";
const char kOffline[] = "Offline Operation";

struct TableCase {
    const char *name;
    const char *attributes;
    std::string list;
    DriveKeys keys;
};

void PrintTo(const TableCase &c, std::ostream *out) { *out << c.name; }

class AttributeTables : public SurveyTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(AttributeTables, ListAndKeys)
{
    const TableCase &c = GetParam();
    ASSERT_TRUE(Machine(AttributeDrive(c.attributes)));
    EXPECT_EQ(c.list, AttributePart(ListReport()));
    EXPECT_EQ(c.keys.Text(), IniReport());
}

INSTANTIATE_TEST_SUITE_P(
    Table, AttributeTables,
    ::testing::Values(
        TableCase{"OneAdvisoryTwoPreFailure",
                  "Attr0=5 0x33 100 100 36\r\nAttr1=9 0x32 92 92 0\r\nAttr2=7 0x01 40 40 51\r\n",
                  std::string(kDesignLife) + kHeader + "Normal Operation\t9\t92\t0\tPassed\t\r\n" +
                      kIntegrity + kHeader + "Normal Operation\t5\t100\t36\tPassed\t\r\n" +
                      "Offline Operation\t7\t40\t51\tFailed\t\r\n" + kNote,
                  kAttributeDriveKeys
                      .Attribute(5, kNormal, 100, 36, Outcome::Passed, AttributeClass::PreFailure)
                      .Attribute(9, kNormal, 92, 0, Outcome::Passed, AttributeClass::Advisory)
                      .Attribute(7, kOffline, 40, 51, Outcome::Failed, AttributeClass::PreFailure)},
        TableCase{"OnlyPreFailure", "Attr4=5 0x33 100 100 36\r\n",
                  std::string(kDesignLife) + " No Attributes Available" + kIntegrity + kHeader +
                      "Normal Operation\t5\t100\t36\tPassed\t\r\n" + kNote,
                  kAttributeDriveKeys.Attribute(5, kNormal, 100, 36, Outcome::Passed,
                                                AttributeClass::PreFailure)},
        TableCase{"OnlyAdvisoryAndFailed", "Attr29=194 0x20 30 30 30\r\n",
                  std::string(kDesignLife) + kHeader + "Offline Operation\t194\t30\t30\tFailed\t\r\n" +
                      kIntegrity + " No Attributes Available" + kNote,
                  kAttributeDriveKeys.Attribute(194, kOffline, 30, 30, Outcome::Failed,
                                                AttributeClass::Advisory)},
        TableCase{"FlagWordFAFDIsPreFailureOffline", "Attr0=5 0xFAFD 100 100 36\r\n",
                  std::string(kDesignLife) + " No Attributes Available" + kIntegrity + kHeader +
                      "Offline Operation\t5\t100\t36\tPassed\t\r\n" + kNote,
                  kAttributeDriveKeys.Attribute(5, kOffline, 100, 36, Outcome::Passed,
                                                AttributeClass::PreFailure)},
        TableCase{"UpperFlagBitsLeaveTheClassAlone",
                  "Attr0=1 0x100B 100 100 51 0x2A\r\nAttr1=9 0xFF32 92 92 0 7080\r\n",
                  std::string(kDesignLife) + kHeader + "Normal Operation\t9\t92\t0\tPassed\t\r\n" +
                      kIntegrity + kHeader + "Normal Operation\t1\t100\t51\tPassed\t\r\n" + kNote,
                  kAttributeDriveKeys
                      .Attribute(1, kNormal, 100, 51, Outcome::Passed, AttributeClass::PreFailure)
                      .Attribute(9, kNormal, 92, 0, Outcome::Passed, AttributeClass::Advisory)},
        TableCase{"TwoSlotsWithOneIdLaterKeysWin",
                  "Attr0=197 0x32 100 100 0\r\nAttr3=197 0x32 0 0 0\r\n",
                  std::string(kDesignLife) + kHeader + "Normal Operation\t197\t100\t0\tPassed\t\r\n" +
                      "Normal Operation\t197\t0\t0\tFailed\t\r\n" + kIntegrity +
                      " No Attributes Available" + kNote,
                  kAttributeDriveKeys
                      .Attribute(197, kNormal, 100, 0, Outcome::Passed, AttributeClass::Advisory)
                      .Attribute(197, kNormal, 0, 0, Outcome::Failed, AttributeClass::Advisory)},
        TableCase{"AllSlotsEmpty", "",
                  " The drive is enabled for SMART, but there are no diagnostic attributes "
                  "available\r\n",
                  kAttributeDriveKeys}),
    [](const ::testing::TestParamInfo<TableCase> &info) { return std::string(info.param.name); });

TEST_F(SurveyTest, AllThirtySlotsOfOneClassFitTheRowList)
{
    std::string attributes;
    for (int slot = 0; slot < 30; ++slot)
        attributes += "Attr" + std::to_string(slot) + "=" + std::to_string(slot + 1) +
                      " 0x03 200 200 " + std::to_string(slot) + "\r\n";
    ASSERT_TRUE(Machine(AttributeDrive(attributes)));
    const std::string list = ListReport();
    EXPECT_EQ(30, Occurrences(list, "\tPassed\t\r\n")) << list;
    EXPECT_NE(std::string::npos, list.find("Normal Operation\t30\t200\t29\tPassed\t\r\n" +
                                           std::string(kNote)))
        << list;
}

TEST_F(SurveyTest, EmptySlotZeroDoesNotEndTheWalk)
{
    std::string attributes;
    for (int slot = 1; slot < 30; ++slot)
        attributes += "Attr" + std::to_string(slot) + "=" + std::to_string(slot + 100) +
                      " 0x02 100 100 0\r\n";
    ASSERT_TRUE(Machine(AttributeDrive(attributes)));
    const std::string list = ListReport();
    EXPECT_EQ(29, Occurrences(list, "\tPassed\t\r\n")) << list;
    EXPECT_NE(std::string::npos, list.find("Normal Operation\t101\t100\t0\tPassed\t\r\n"));
    EXPECT_NE(std::string::npos, list.find("Normal Operation\t129\t100\t0\tPassed\t\r\n"));
}

TEST_F(SurveyTest, AttributeTablesInHtml)
{
    ASSERT_TRUE(Machine(AttributeDrive("Attr0=5 0x33 100 100 36\r\nAttr1=7 0x01 40 40 51\r\n")));
    const std::string html = HtmlReport();
    const size_t start = html.find("<h3>Check attributes for design life");
    ASSERT_NE(std::string::npos, start) << html;
    EXPECT_EQ("<h3>Check attributes for design life threshold</h3>\r\n"
              "<h4> No Attributes Available</h4>\r\n"
              "<h3>Check attributes for data integrity threshold</h3>\r\n"
              "<table>\r\n"
              "<th>Update Method </th>\r\n<th>ID </th>\r\n<th>Value </th>\r\n"
              "<th>Threshold </th>\r\n<th>Status </th>\r\n"
              "\r\n<tr>\r\n<td>Normal Operation</td>\r\n<td>5</td>\r\n<td>100</td>\r\n"
              "<td>36</td>\r\n<td>Passed</td>\r\n</tr>\r\n"
              "\r\n<tr>\r\n<td>Offline Operation</td>\r\n<td>7</td>\r\n<td>40</td>\r\n"
              "<td>51</td>\r\n<td>Failed</td>\r\n</tr>\r\n"
              "</table>\r\n"
              "<h3>Threshold values are the minimums required for passing results</h3>\r\n",
              html.substr(start));
}

TEST_F(SurveyTest, NoAttributesInHtmlIsALevelFourNotice)
{
    ASSERT_TRUE(Machine(AttributeDrive("")));
    const std::string html = HtmlReport();
    EXPECT_NE(std::string::npos,
              html.find("<h4> The drive is enabled for SMART, but there are no diagnostic "
                        "attributes available\r\n</h4>\r\n"))
        << html;
    EXPECT_EQ(std::string::npos, html.find("Threshold values")) << html;
}

TEST_F(SurveyTest, RowsAndTextKeysCarryTheLanguagesWords)
{
    Language(8);
    ASSERT_TRUE(Machine(AttributeDrive("Attr0=5 0x33 100 100 36\r\nAttr1=198 0x10 0 0 0\r\n")));
    const std::string list = ListReport();
    EXPECT_NE(std::string::npos, list.find("Normalbetrieb\t5\t100\t36\tBestanden\t\r\n")) << list;
    EXPECT_NE(std::string::npos, list.find("Offline-Betrieb\t198\t0\t0\tNicht bestanden\t\r\n"))
        << list;
    const std::string keys = IniReport();
    EXPECT_NE(std::string::npos, keys.find("szDrive0_Atr5_Status=Bestanden\n")) << keys;
    EXPECT_NE(std::string::npos, keys.find("szDrive0_Atr198_UpdMeth=Offline-Betrieb\n")) << keys;
    EXPECT_NE(std::string::npos, keys.find("bDrive0_Atr198_PredDataLoss=1\n"
                                           "bDrive0_PredictingDataLoss=1\n"))
        << keys;
}

/* ---- iHideAttributes ---- */

struct HideCase {
    const char *name;
    const char *value; /* nullptr: no key */
    bool hidden;
};

void PrintTo(const HideCase &c, std::ostream *out)
{
    *out << "iHideAttributes " << (c.value ? c.value : "missing");
}

class HideAttributesSetting : public SurveyTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(HideAttributesSetting, SuppressesTheTablesOfEveryDrive)
{
    const HideCase &c = GetParam();
    HideAttributes(c.value);
    ASSERT_TRUE(Machine(AttributeDrive("Attr0=5 0x33 100 100 36\r\n") +
                        "[PhysicalDrive1]\r\nAttr0=9 0x32 92 92 0\r\n"));
    const std::string list = ListReport();
    EXPECT_EQ(c.hidden ? 0 : 2, Occurrences(list, "THRESHOLD VALUES ARE THE MINIMUMS")) << list;
    const std::string keys = IniReport();
    EXPECT_EQ(c.hidden, AttributeKeyNames(keys).empty()) << keys;
    EXPECT_NE(std::string::npos, keys.find("bDrive0_SmartInfoAvailable=1\n")) << keys;
    EXPECT_NE(std::string::npos, keys.find("bDrive1_SmartInfoAvailable=1\n")) << keys;
}

INSTANTIATE_TEST_SUITE_P(
    Values, HideAttributesSetting,
    ::testing::Values(HideCase{"NoKey", nullptr, false}, HideCase{"Zero", "0", false},
                      HideCase{"NotANumber", "abc", false}, HideCase{"One", "1", true},
                      HideCase{"Seven", "7", true}, HideCase{"MinusOne", "-1", true}),
    [](const ::testing::TestParamInfo<HideCase> &info) { return std::string(info.param.name); });

/* ---- whatever a drive returns ---- */

std::vector<uint8_t> ArbitrarySector(unsigned seed)
{
    std::vector<uint8_t> sector(SMART_SECTOR_SIZE);
    for (uint8_t &byte : sector) {
        seed = seed * 1103515245u + 12345u;
        byte = (seed >> 16) & 0xFF;
    }
    return sector;
}

std::string Hex(const std::vector<uint8_t> &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t byte : bytes) {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

TEST_F(SurveyTest, ArbitrarySectorsAndRepliesGiveABoundedReport)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<uint8_t> dataSector = ArbitrarySector(seed);
        const std::string data = Hex(dataSector), thresholds = Hex(ArbitrarySector(seed * 7919u));
        ASSERT_TRUE(Machine("[PhysicalDrive0]\r\nVersion=255\r\nRevision=255\r\nCapabilities=0xFFFFFFFF\r\n"
                            "Status=0x" + data.substr(0, 2) + " 0x" + data.substr(2, 2) + "\r\n" +
                            "DataSector=" + data + "\r\nThresholdSector=" + thresholds + "\r\n"));
        /* The attributes the slot rules find (attribute_walk.h; their own
         * cases: the SlotRule table of survey_logic_test.cpp). */
        std::set<int> ids;
        int present = 0;
        for (int slot = 0; slot < SMART_ATTRIBUTE_SLOTS; ++slot) {
            if (SlotHoldsAttribute(dataSector.data(), slot)) {
                ids.insert(AttributeEntry(dataSector.data(), slot)[0]);
                ++present;
            }
        }

        const std::string list = ListReport();
        EXPECT_EQ(present, Occurrences(list, "\tPassed\t\r\n") + Occurrences(list, "\tFailed\t\r\n"))
            << list;
        size_t lineStart = 0;
        for (size_t end = list.find("\r\n"); end != std::string::npos;
             lineStart = end + 2, end = list.find("\r\n", lineStart))
            EXPECT_LE(end - lineStart, 99u) << list.substr(lineStart, end - lineStart);

        const std::string keys = IniReport();
        EXPECT_EQ(ids.size(), AttributeKeyNames(keys, "AtrID").size()) << keys;
        EXPECT_NE(std::string::npos, keys.find("szDrv0_SMARTVersion=255.255\n")) << keys;
        EXPECT_NE(std::string::npos, keys.find("bDrive0_SmartInfoAvailable=1\n")) << keys;
    }
}

} // namespace
