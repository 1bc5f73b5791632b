/* survey_logic_test.cpp - the survey's plain logic, case tables: request
 * blocks, the 9x device map, the capability bits, the status register
 * decision, the attribute walk and classification, and the bounded line and
 * row formatting. */
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "survey/attribute_walk.h"
#include "survey/capability_decision.h"
#include "survey/report_format.h"
#include "survey/smart_request.h"
#include "survey/status_decision.h"

namespace {

std::string Hex(const void *data, size_t length)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    const unsigned char *bytes = static_cast<const unsigned char *>(data);
    for (size_t i = 0; i < length; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

/* ---- request blocks ---- */

struct RequestCase {
    uint8_t feature;
    int isNT;
    int drive;
    uint32_t bufferSize;
    /* cBufferSize | IDEREGS | bDriveNumber | bReserved | dwReserved | bBuffer */
    const char *expected;
};

void PrintTo(const RequestCase &c, std::ostream *out)
{
    *out << (c.isNT ? "NT" : "9x") << " feature 0x" << Hex(&c.feature, 1) << " drive " << c.drive
         << " buffer " << c.bufferSize;
}

class RequestBlock : public ::testing::TestWithParam<RequestCase> {};

TEST_P(RequestBlock, IsFilledByteForByte)
{
    const RequestCase &c = GetParam();
    SENDCMDINPARAMS request;
    memset(&request, 0xEE, sizeof request); /* the block must be cleared first */
    BuildSmartRequest(&request, c.feature, c.isNT, c.drive, c.bufferSize);
    std::string expected = c.expected;
    expected.erase(std::remove(expected.begin(), expected.end(), ' '), expected.end());
    EXPECT_EQ(expected, Hex(&request, sizeof request));
}

#define BLOCK(size, regs, drive) size " " regs " " drive " 000000 00000000000000000000000000000000 00"

INSTANTIATE_TEST_SUITE_P(
    BothFamilies, RequestBlock,
    ::testing::Values(
        /* NT: drive/head register 0 for every drive */
        RequestCase{SMART_READ_DATA, 1, 0, 512, BLOCK("00020000", "D000004FC200B000", "00")},
        RequestCase{SMART_READ_DATA, 1, 1, 0, BLOCK("00000000", "D000004FC200B000", "01")},
        RequestCase{SMART_READ_THRESHOLDS, 1, 3, 0, BLOCK("00000000", "D100004FC200B000", "03")},
        RequestCase{SMART_RETURN_STATUS, 1, 2, 0, BLOCK("00000000", "DA00004FC200B000", "02")},
        /* 9x: 0xA0 for the even positions, 0xB0 for the odd ones */
        RequestCase{SMART_READ_DATA, 0, 0, 512, BLOCK("00020000", "D000004FC2A0B000", "00")},
        RequestCase{SMART_READ_DATA, 0, 1, 512, BLOCK("00020000", "D000004FC2B0B000", "01")},
        RequestCase{SMART_READ_THRESHOLDS, 0, 2, 512, BLOCK("00020000", "D100004FC2A0B000", "02")},
        RequestCase{SMART_RETURN_STATUS, 0, 3, 0, BLOCK("00000000", "DA00004FC2B0B000", "03")}));

#undef BLOCK

/* ---- 9x device map ---- */

struct MapCase {
    uint8_t map;
    int expected[4];
};

void PrintTo(const MapCase &c, std::ostream *out) { *out << "map 0x" << Hex(&c.map, 1); }

class DeviceMap : public ::testing::TestWithParam<MapCase> {};

TEST_P(DeviceMap, SurveysAtaPositionsOnly)
{
    const MapCase &c = GetParam();
    for (int position = 0; position < 4; ++position)
        EXPECT_EQ(c.expected[position], IsAtaPosition(c.map, position)) << "position " << position;
}

INSTANTIATE_TEST_SUITE_P(Maps, DeviceMap,
                         ::testing::Values(MapCase{0x05, {1, 0, 1, 0}},
                                           MapCase{0x11, {0, 0, 0, 0}}, /* ATAPI at 0 */
                                           MapCase{0x00, {0, 0, 0, 0}},
                                           MapCase{0x0F, {1, 1, 1, 1}},
                                           MapCase{0xFF, {0, 0, 0, 0}},
                                           MapCase{0x27, {1, 0, 1, 0}}));

/* ---- capability bits of the version reply and the data sector ---- */

struct CapabilityCase {
    uint32_t fCapabilities;
    bool identify, commandSet;
    uint8_t byte367;
    bool offlineCollection, selfTest;
};

void PrintTo(const CapabilityCase &c, std::ostream *out)
{
    const uint8_t capabilities[4] = {(uint8_t)(c.fCapabilities >> 24), (uint8_t)(c.fCapabilities >> 16),
                                     (uint8_t)(c.fCapabilities >> 8), (uint8_t)c.fCapabilities};
    *out << "fCapabilities 0x" << Hex(capabilities, 4) << ", byte 367 0x" << Hex(&c.byte367, 1);
}

class CapabilityBits : public ::testing::TestWithParam<CapabilityCase> {};

TEST_P(CapabilityBits, ComeFromTheirOwnBitsOnly)
{
    const CapabilityCase &c = GetParam();
    GETVERSIONINPARAMS version;
    memset(&version, 0xFF, sizeof version);
    version.fCapabilities = c.fCapabilities;
    const DriverCapabilities driver = DecideDriverCapabilities(version);
    EXPECT_EQ(c.identify, driver.identifySupported);
    EXPECT_EQ(c.commandSet, driver.commandSetSupported);

    uint8_t sector[SMART_SECTOR_SIZE];
    memset(sector, 0xFF, sizeof sector);
    sector[367] = c.byte367;
    const DriveCapabilities drive = DecideDriveCapabilities(sector);
    EXPECT_EQ(c.offlineCollection, drive.offlineCollection);
    EXPECT_EQ(c.selfTest, drive.selfTest);
}

INSTANTIATE_TEST_SUITE_P(
    Bits, CapabilityBits,
    ::testing::Values(CapabilityCase{0x07, true, true, 0x5B, true, true},
                      CapabilityCase{0x02, false, false, 0x10, false, true}, /* ATAPI identify only */
                      CapabilityCase{0x01, true, false, 0x01, true, false},
                      CapabilityCase{0x04, false, true, 0x00, false, false},
                      CapabilityCase{0xFFFFFFFA, false, false, 0xEE, false, false}));

/* ---- status register decision ---- */

struct StatusCase {
    uint8_t cylLow;
    uint8_t cylHigh;
    PredictiveVerdict expected;
};

void PrintTo(const StatusCase &c, std::ostream *out)
{
    *out << "registers 0x" << Hex(&c.cylLow, 1) << " 0x" << Hex(&c.cylHigh, 1);
}

class StatusRegisters : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusRegisters, GiveTheDrivesVerdict)
{
    const StatusCase &c = GetParam();
    EXPECT_EQ(c.expected, DecidePredictiveStatus(c.cylLow, c.cylHigh));
}

INSTANTIATE_TEST_SUITE_P(Pairs, StatusRegisters,
                         ::testing::Values(StatusCase{0x4F, 0xC2, VERDICT_HEALTHY},
                                           StatusCase{0xF4, 0x2C, VERDICT_EXCEEDED},
                                           StatusCase{0xF4, 0xC2, VERDICT_NONE},
                                           StatusCase{0x4F, 0x2C, VERDICT_NONE},
                                           StatusCase{0x00, 0x00, VERDICT_NONE},
                                           StatusCase{0xC2, 0x4F, VERDICT_NONE},
                                           StatusCase{0x2C, 0xF4, VERDICT_NONE}));

/* ---- attribute walk ---- */

struct Sectors {
    uint8_t data[SMART_SECTOR_SIZE];
    uint8_t thresholds[SMART_SECTOR_SIZE];

    Sectors()
    {
        memset(data, 0, sizeof data);
        memset(thresholds, 0, sizeof thresholds);
    }

    void Set(int slot, uint8_t id, uint8_t flags, uint8_t value, uint8_t threshold)
    {
        uint8_t *entry = data + 2 + 12 * slot;
        entry[0] = id;
        entry[1] = flags;
        entry[3] = value;
        entry[4] = 0xEE;                      /* worst value: never read */
        thresholds[2 + 12 * slot] = id;       /* the threshold entry's own ID */
        thresholds[3 + 12 * slot] = threshold;
    }

    std::vector<SmartAttribute> Walk() const
    {
        SmartAttribute attributes[SMART_ATTRIBUTE_SLOTS];
        const int count = WalkAttributes(data, thresholds, attributes);
        return std::vector<SmartAttribute>(attributes, attributes + count);
    }
};

/* The slot rules on their own (SlotHoldsAttribute, AttributeEntry and
 * ThresholdOfSlot in attribute_walk.h), which the sector oracles call (the
 * arbitrary-sector case of steps_test.cpp, the sectors fuzz target): the
 * offsets are written out here as the SMART layout gives them, every other
 * byte of both sectors set to fill, so that a wrong rule is seen. */
struct SlotCase {
    const char *name;
    int slot;
    uint8_t id;          /* byte 0 of the data entry, at 2 + 12 * slot */
    uint8_t fill;
    uint8_t thresholdId; /* byte 0 of the threshold entry */
    uint8_t threshold;   /* byte 1 of the threshold entry, at 3 + 12 * slot */
    bool holds;
};

void PrintTo(const SlotCase &c, std::ostream *out) { *out << c.name; }

class SlotRule : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotRule, TheDataEntrysIdAloneDecidesAndThresholdsPairBySlot)
{
    const SlotCase &c = GetParam();
    uint8_t data[SMART_SECTOR_SIZE];
    uint8_t thresholds[SMART_SECTOR_SIZE];
    memset(data, c.fill, sizeof data);
    memset(thresholds, c.fill, sizeof thresholds);
    data[2 + 12 * c.slot] = c.id;
    thresholds[2 + 12 * c.slot] = c.thresholdId;
    thresholds[3 + 12 * c.slot] = c.threshold;

    EXPECT_EQ(c.holds, SlotHoldsAttribute(data, c.slot));
    EXPECT_EQ(data + 2 + 12 * c.slot, AttributeEntry(data, c.slot));
    EXPECT_EQ(c.threshold, ThresholdOfSlot(thresholds, c.slot));
}

INSTANTIATE_TEST_SUITE_P(
    Slots, SlotRule,
    ::testing::Values(SlotCase{"IdOneHolds", 0, 1, 0x00, 1, 10, true},
                      SlotCase{"IdZeroIsEmptyWhateverElseItHolds", 0, 0, 0xFF, 0xFF, 0xFF, false},
                      SlotCase{"LastSlot", 29, 0xFF, 0x00, 0xFF, 0, true},
                      SlotCase{"ThresholdEntrysIdDoesNotMakeAnAttribute", 7, 0, 0x00, 5, 36, false},
                      SlotCase{"ThresholdEntrysIdZeroDoesNotEmptyTheSlot", 3, 9, 0x55, 0, 200, true}),
    [](const ::testing::TestParamInfo<SlotCase> &info) { return std::string(info.param.name); });

struct ThresholdCase {
    uint8_t value;
    uint8_t threshold;
    bool failed;
};

void PrintTo(const ThresholdCase &c, std::ostream *out)
{
    *out << "value " << (int)c.value << ", threshold " << (int)c.threshold;
}

class ThresholdEdge : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(ThresholdEdge, FailsWhenThresholdIsAtOrAboveValue)
{
    const ThresholdCase &c = GetParam();
    Sectors s;
    s.Set(0, 5, 0x33, c.value, c.threshold);
    const std::vector<SmartAttribute> a = s.Walk();
    ASSERT_EQ(1u, a.size());
    EXPECT_EQ(c.value, a[0].value);
    EXPECT_EQ(c.threshold, a[0].threshold);
    EXPECT_EQ(c.failed, a[0].failed);
}

INSTANTIATE_TEST_SUITE_P(Edges, ThresholdEdge,
                         ::testing::Values(ThresholdCase{100, 100, true},
                                           ThresholdCase{101, 100, false},
                                           ThresholdCase{99, 100, true},
                                           ThresholdCase{0, 0, true},
                                           ThresholdCase{1, 0, false},
                                           ThresholdCase{255, 0, false},
                                           ThresholdCase{0, 255, true},
                                           ThresholdCase{254, 255, true},
                                           ThresholdCase{255, 255, true}));

struct FlagCase {
    uint8_t flags;
    bool preFailure;
    bool online;
};

void PrintTo(const FlagCase &c, std::ostream *out) { *out << "flags 0x" << Hex(&c.flags, 1); }

class FlagBits : public ::testing::TestWithParam<FlagCase> {};

TEST_P(FlagBits, ClassAndUpdateMethodComeFromBitsZeroAndOne)
{
    const FlagCase &c = GetParam();
    Sectors s;
    s.Set(3, 9, c.flags, 50, 10);
    s.data[2 + 12 * 3 + 2] = 0xFF; /* the flags' high byte is not read */
    const std::vector<SmartAttribute> a = s.Walk();
    ASSERT_EQ(1u, a.size());
    EXPECT_EQ(c.preFailure, a[0].preFailure);
    EXPECT_EQ(c.online, a[0].online);
}

INSTANTIATE_TEST_SUITE_P(Flags, FlagBits,
                         ::testing::Values(FlagCase{0x00, false, false},
                                           FlagCase{0x01, true, false},
                                           FlagCase{0x02, false, true},
                                           FlagCase{0x03, true, true},
                                           FlagCase{0xFC, false, false},
                                           FlagCase{0x33, true, true},
                                           FlagCase{0x32, false, true}));

TEST(AttributeWalk, SkipsEmptySlotZeroAndWalksOnToSlot29)
{
    Sectors s;
    for (int slot = 1; slot < 30; ++slot)
        s.Set(slot, (uint8_t)(100 + slot), 0x03, (uint8_t)slot, 0);
    const std::vector<SmartAttribute> a = s.Walk();
    ASSERT_EQ(29u, a.size());
    for (int i = 0; i < 29; ++i) {
        EXPECT_EQ(i + 1, a[i].slot);
        EXPECT_EQ(101 + i, a[i].id);
        EXPECT_EQ(i + 1, a[i].value);
    }
}

TEST(AttributeWalk, EmptySlotsInBetweenDoNotEndTheWalk)
{
    Sectors s;
    s.Set(0, 1, 0x0F, 100, 6);
    s.Set(29, 199, 0x3E, 200, 0);
    const std::vector<SmartAttribute> a = s.Walk();
    ASSERT_EQ(2u, a.size());
    EXPECT_EQ(0, a[0].slot);
    EXPECT_EQ(29, a[1].slot);
    EXPECT_EQ(199, a[1].id);
    EXPECT_EQ(200, a[1].value);
}

TEST(AttributeWalk, TwoSlotsWithOneIdGiveTwoAttributes)
{
    Sectors s;
    s.Set(2, 5, 0x33, 100, 36);
    s.Set(4, 5, 0x33, 20, 36);
    const std::vector<SmartAttribute> a = s.Walk();
    ASSERT_EQ(2u, a.size());
    EXPECT_EQ(5, a[0].id);
    EXPECT_FALSE(a[0].failed);
    EXPECT_EQ(5, a[1].id);
    EXPECT_TRUE(a[1].failed);
}

TEST(AttributeWalk, ThresholdsPairBySlotNotById)
{
    Sectors s;
    s.Set(0, 1, 0x0F, 100, 6);
    s.Set(1, 5, 0x33, 100, 36);
    /* Threshold entries whose IDs are swapped: the slot decides. */
    s.thresholds[2] = 5;
    s.thresholds[2 + 12] = 1;
    const std::vector<SmartAttribute> a = s.Walk();
    ASSERT_EQ(2u, a.size());
    EXPECT_EQ(1, a[0].id);
    EXPECT_EQ(6, a[0].threshold);
    EXPECT_EQ(5, a[1].id);
    EXPECT_EQ(36, a[1].threshold);
}

TEST(AttributeWalk, AnySectorContentGivesAtMostThirtyAttributes)
{
    Sectors s;
    memset(s.data, 0xFF, sizeof s.data);
    memset(s.thresholds, 0xFF, sizeof s.thresholds);
    const std::vector<SmartAttribute> a = s.Walk();
    ASSERT_EQ(30u, a.size());
    for (const SmartAttribute &attribute : a) {
        EXPECT_EQ(255, attribute.id);
        EXPECT_TRUE(attribute.preFailure);
        EXPECT_TRUE(attribute.online);
        EXPECT_TRUE(attribute.failed);
    }
}

/* ---- bounded formatting ---- */

/* A buffer with guard bytes behind the size the function is given. */
struct Guarded {
    char bytes[REPORT_LINE_SIZE + 16];
    Guarded() { memset(bytes, 'G', sizeof bytes); }
    bool GuardsIntact(size_t size) const
    {
        for (size_t i = size; i < sizeof bytes; ++i)
            if (bytes[i] != 'G')
                return false;
        return true;
    }
};

TEST(AttributeRow, HasFiveColumnsATabAndTheLineEnd)
{
    char row[REPORT_LINE_SIZE];
    FormatAttributeRow(row, sizeof row, "Normal Operation", 5, 100, 36, "Passed");
    EXPECT_STREQ("Normal Operation\t5\t100\t36\tPassed\t\r\n", row);
    FormatAttributeRow(row, sizeof row, "Offline Operation", 255, 0, 255, "Failed");
    EXPECT_STREQ("Offline Operation\t255\t0\t255\tFailed\t\r\n", row);
}

struct RowBoundCase {
    size_t methodLength;
    size_t statusLength;
    size_t expectedMethod;
    size_t expectedStatus;
};

void PrintTo(const RowBoundCase &c, std::ostream *out)
{
    *out << "method of " << c.methodLength << ", status of " << c.statusLength << " characters";
}

class AttributeRowBound : public ::testing::TestWithParam<RowBoundCase> {};

TEST_P(AttributeRowBound, KeepsNumbersAndLineEndAndShares99Characters)
{
    const RowBoundCase &c = GetParam();
    const std::string method(c.methodLength, 'm');
    const std::string status(c.statusLength, 's');
    Guarded g;
    FormatAttributeRow(g.bytes, REPORT_LINE_SIZE, method.c_str(), 194, 100, 36, status.c_str());
    EXPECT_TRUE(g.GuardsIntact(REPORT_LINE_SIZE));
    const std::string row = g.bytes;
    EXPECT_EQ(std::string(c.expectedMethod, 'm') + "\t194\t100\t36\t" +
                  std::string(c.expectedStatus, 's') + "\t\r\n",
              row);
}

/* Fixed part with these numbers: 4 tabs + 3 + 3 + 2 digits + "\t\r\n" = 15;
 * 99 - 15 = 84 characters of room for the two texts. */
INSTANTIATE_TEST_SUITE_P(Texts, AttributeRowBound,
                         ::testing::Values(RowBoundCase{40, 44, 40, 44},    /* just fits */
                                           RowBoundCase{300, 6, 78, 6},     /* long method */
                                           RowBoundCase{10, 300, 10, 74},   /* long status */
                                           RowBoundCase{300, 300, 42, 42},  /* both long */
                                           RowBoundCase{499, 50, 42, 42})); /* both over half */

struct LineCase {
    const char *format;
    std::vector<int> values;
    const char *expected;
};

void PrintTo(const LineCase &c, std::ostream *out)
{
    *out << ::testing::PrintToString(std::string(c.format)) << " with "
         << ::testing::PrintToString(c.values);
}

class ReportLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReportLine, ExpandsOnlyIntegerConversions)
{
    const LineCase &c = GetParam();
    char line[REPORT_LINE_SIZE];
    FormatReportLine(line, sizeof line, c.format, c.values.data(), (int)c.values.size());
    EXPECT_STREQ(c.expected, line);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ReportLine,
    ::testing::Values(LineCase{" SMART Version %i.%i\r\n", {1, 1}, " SMART Version 1.1\r\n"},
                      LineCase{" SMART-Version %d.%d\r\n", {255, 0}, " SMART-Version 255.0\r\n"},
                      LineCase{"%i.%i", {1, 0}, "1.0"},
                      /* an override text with conversions the module does not give */
                      LineCase{"%s %n %x %p 100%%\r\n", {1, 2}, "%s %n %x %p 100%\r\n"},
                      LineCase{"%i %i %i\r\n", {7, 8}, "7 8 %i\r\n"},
                      LineCase{"%\r\n", {1}, "%\r\n"},
                      LineCase{"", {1}, ""}));

TEST(ReportLineBound, LongFormatIsCutButKeepsItsLineEnd)
{
    const std::string format = std::string(480, 'x') + " %i.%i\r\n";
    const int values[2] = {1, 1};
    Guarded g;
    FormatReportLine(g.bytes, REPORT_LINE_SIZE, format.c_str(), values, 2);
    EXPECT_TRUE(g.GuardsIntact(REPORT_LINE_SIZE));
    const std::string line = g.bytes;
    EXPECT_EQ(std::string(97, 'x') + "\r\n", line);
}

TEST(ReportLineBound, ExpansionAtTheBoundIsCut)
{
    const std::string format = std::string(95, 'x') + "%i\r\n";
    const int value = 123456;
    char line[REPORT_LINE_SIZE];
    FormatReportLine(line, sizeof line, format.c_str(), &value, 1);
    EXPECT_EQ(std::string(95, 'x') + "12\r\n", std::string(line));
}

struct CopyCase {
    std::string text;
    size_t size;
    std::string expected;
};

void PrintTo(const CopyCase &c, std::ostream *out)
{
    if (c.text.size() <= 40)
        *out << ::testing::PrintToString(c.text);
    else
        *out << c.text.size() << " characters";
    *out << " into " << c.size << " bytes";
}

class CopyLine : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyLine, IsBoundedAndKeepsTheLineEnd)
{
    const CopyCase &c = GetParam();
    Guarded g;
    CopyReportLine(g.bytes, c.size, c.text.c_str());
    EXPECT_TRUE(g.GuardsIntact(c.size));
    EXPECT_EQ(c.expected, std::string(g.bytes));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CopyLine,
    ::testing::Values(
        CopyCase{" Self Test Implemented\r\n", 100, " Self Test Implemented\r\n"},
        CopyCase{"100%i done\r\n", 100, "100%i done\r\n"}, /* copied, never expanded */
        CopyCase{std::string(99, 'a'), 100, std::string(99, 'a')},
        CopyCase{std::string(100, 'a'), 100, std::string(99, 'a')},
        CopyCase{std::string(300, 'a') + "\r\n\r\n", 100, std::string(95, 'a') + "\r\n\r\n"},
        CopyCase{"abc\r\n", 3, "\r\n"},
        CopyCase{"abc", 1, ""}));

} // namespace
