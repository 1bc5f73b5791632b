/* request_log_test.cpp - the request blocks the survey sends, byte for byte,
 * as the simulated driver logs them: SMART_GET_VERSION and the SMART
 * functions READ DATA (from the capabilities step and from the attribute
 * step), READ THRESHOLDS and RETURN STATUS, on both families, for even and
 * odd drive indexes. */
#include "survey_fixture.h"

namespace {

/* The 32 bytes the driver is given, as the log writes them: cBufferSize
 * (little-endian), the eight registers (features, sector count, sector
 * number, cylinder low 4F, cylinder high C2, drive/head, command B0,
 * reserved), the drive number, and 19 zero bytes. */
std::string Block(const char *bufferSize, const char *features, const char *driveHead,
                  const char *driveNumber)
{
    return std::string(bufferSize) + features + "00004fc2" + driveHead + "b000" + driveNumber +
           std::string(38, '0');
}

std::string Ioctl(const std::string &device, const char *code, const char *lengths,
                  const std::string &block)
{
    return "ioctl " + device + " " + code + " " + lengths + " " + block + " -> ok";
}

const char kRcv[] = "0x7c088", kSend[] = "0x7c084";
const char kSector[] = "in=32 out=528", kRegisters[] = "in=32 out=24";
const char k512[] = "00020000", kZero[] = "00000000";

/* The requests of one drive: the capabilities' READ DATA (cBufferSize 512
 * on both families), RETURN STATUS (0), then the attribute step's READ
 * THRESHOLDS and READ DATA (512 on 9x, 0 on the NT family). */
std::vector<std::string> DriveRequests(const std::string &device, bool nt, const char *driveHead,
                                       const char *driveNumber)
{
    const char *attributeSize = nt ? kZero : k512;
    return {Ioctl(device, kRcv, kSector, Block(k512, "d0", driveHead, driveNumber)),
            Ioctl(device, kSend, kRegisters, Block(kZero, "da", driveHead, driveNumber)),
            Ioctl(device, kRcv, kSector, Block(attributeSize, "d1", driveHead, driveNumber)),
            Ioctl(device, kRcv, kSector, Block(attributeSize, "d0", driveHead, driveNumber))};
}

std::string Open(const std::string &device, bool opens)
{
    return "open " + device + " access=0xc0000000 share=0x3 disposition=3 -> " +
           (opens ? "ok" : "fail");
}

std::string GetVersion(const std::string &device)
{
    return "ioctl " + device + " 0x74080 in=0 out=24 -> ok";
}

const char kNt0[] = "\\\\.\\PhysicalDrive0", kNt1[] = "\\\\.\\PhysicalDrive1",
           kNt2[] = "\\\\.\\PhysicalDrive2", kVxd[] = "\\\\.\\smartvsd";

/* A machine, iHideAttributes, and the whole request log of an INI report. */
struct LogCase {
    const char *name;
    const char *machine;
    const char *hideAttributes;  /* nullptr: no key */
    std::vector<std::vector<std::string>> expected;  /* one part after the other */
};

const LogCase kLogCases[] = {
    {"NtDrivesZeroAndOne", "[PhysicalDrive0]\r\n[PhysicalDrive1]\r\n", nullptr,
     {{Open(kNt0, true), GetVersion(kNt0)},
      DriveRequests(kNt0, true, "00", "00"),
      {"close " + std::string(kNt0), Open(kNt1, true), GetVersion(kNt1)},
      DriveRequests(kNt1, true, "00", "01"),
      {"close " + std::string(kNt1), Open(kNt2, false)}}},
    {"NineXAllFourPositions",
     "[Machine]\r\nFamily=9x\r\n[smartvsd]\r\nIDEDeviceMap=0x0F\r\n"
     "[Position0]\r\n[Position1]\r\n[Position2]\r\n[Position3]\r\n",
     nullptr,
     {{Open(kVxd, true), GetVersion(kVxd)},
      DriveRequests(kVxd, false, "a0", "00"),
      DriveRequests(kVxd, false, "b0", "01"),
      DriveRequests(kVxd, false, "a0", "02"),
      DriveRequests(kVxd, false, "b0", "03"),
      {"close " + std::string(kVxd)}}},
    /* Hidden attributes: no READ THRESHOLDS or attribute READ DATA. */
    {"HiddenAttributesSendNoAttributeRequests", "[PhysicalDrive0]\r\n", "1",
     {{Open(kNt0, true), GetVersion(kNt0)},
      {Ioctl(kNt0, kRcv, kSector, Block(k512, "d0", "00", "00")),
       Ioctl(kNt0, kSend, kRegisters, Block(kZero, "da", "00", "00"))},
      {"close " + std::string(kNt0), Open(kNt1, false)}}},
};

void PrintTo(const LogCase &c, std::ostream *out)
{
    *out << c.name;
}

class RequestLogTest : public SurveyTest, public ::testing::WithParamInterface<LogCase> {};

TEST_P(RequestLogTest, WholeLogOfAnIniReport)
{
    const LogCase &c = GetParam();
    ASSERT_TRUE(Machine(c.machine));
    HideAttributes(c.hideAttributes);
    IniReport();

    std::vector<std::string> expected;
    for (const std::vector<std::string> &part : c.expected)
        expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_EQ(expected, RequestLog());
}

INSTANTIATE_TEST_SUITE_P(Machines, RequestLogTest, ::testing::ValuesIn(kLogCases),
                         [](const ::testing::TestParamInfo<LogCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(SurveyTest, SpelledOutBlocksOfAnOddNineXPosition)
{
    /* The same blocks as above, written out once in full for position 3. */
    ASSERT_TRUE(Machine("[Machine]\r\nFamily=9x\r\n[smartvsd]\r\nIDEDeviceMap=0x08\r\n[Position3]\r\n"));
    IniReport();
    const std::vector<std::string> log = RequestLog();
    ASSERT_EQ(7u, log.size());
    EXPECT_EQ("ioctl \\\\.\\smartvsd 0x7c088 in=32 out=528 "
              "00020000d000004fc2b0b0000300000000000000000000000000000000000000 -> ok",
              log[2]);
    EXPECT_EQ("ioctl \\\\.\\smartvsd 0x7c084 in=32 out=24 "
              "00000000da00004fc2b0b0000300000000000000000000000000000000000000 -> ok",
              log[3]);
    EXPECT_EQ("ioctl \\\\.\\smartvsd 0x7c088 in=32 out=528 "
              "00020000d100004fc2b0b0000300000000000000000000000000000000000000 -> ok",
              log[4]);
}

} // namespace
