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

void Append(std::vector<std::string> &lines, const std::vector<std::string> &more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

TEST_F(SurveyTest, NtRequestBlocksForDrivesZeroAndOne)
{
    ASSERT_TRUE(Machine("[PhysicalDrive0]\r\n[PhysicalDrive1]\r\n"));
    IniReport();

    const std::string p0 = "\\\\.\\PhysicalDrive0", p1 = "\\\\.\\PhysicalDrive1";
    std::vector<std::string> expected;
    expected.push_back("open " + p0 + " access=0xc0000000 share=0x3 disposition=3 -> ok");
    expected.push_back("ioctl " + p0 + " 0x74080 in=0 out=24 -> ok");
    Append(expected, DriveRequests(p0, true, "00", "00"));
    expected.push_back("close " + p0);
    expected.push_back("open " + p1 + " access=0xc0000000 share=0x3 disposition=3 -> ok");
    expected.push_back("ioctl " + p1 + " 0x74080 in=0 out=24 -> ok");
    Append(expected, DriveRequests(p1, true, "00", "01"));
    expected.push_back("close " + p1);
    expected.push_back("open \\\\.\\PhysicalDrive2 access=0xc0000000 share=0x3 disposition=3 -> fail");
    EXPECT_EQ(expected, RequestLog());
}

TEST_F(SurveyTest, NineXRequestBlocksForAllFourPositions)
{
    ASSERT_TRUE(Machine("[Machine]\r\nFamily=9x\r\n[smartvsd]\r\nIDEDeviceMap=0x0F\r\n"
                        "[Position0]\r\n[Position1]\r\n[Position2]\r\n[Position3]\r\n"));
    IniReport();

    const std::string vxd = "\\\\.\\smartvsd";
    std::vector<std::string> expected;
    expected.push_back("open " + vxd + " access=0xc0000000 share=0x3 disposition=3 -> ok");
    expected.push_back("ioctl " + vxd + " 0x74080 in=0 out=24 -> ok");
    Append(expected, DriveRequests(vxd, false, "a0", "00"));
    Append(expected, DriveRequests(vxd, false, "b0", "01"));
    Append(expected, DriveRequests(vxd, false, "a0", "02"));
    Append(expected, DriveRequests(vxd, false, "b0", "03"));
    expected.push_back("close " + vxd);
    EXPECT_EQ(expected, RequestLog());
}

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

TEST_F(SurveyTest, HiddenAttributesSendNoAttributeRequests)
{
    ASSERT_TRUE(Machine("[PhysicalDrive0]\r\n"));
    HideAttributes("1");
    IniReport();
    const std::vector<std::string> log = RequestLog();
    ASSERT_EQ(6u, log.size());
    EXPECT_EQ(Ioctl("\\\\.\\PhysicalDrive0", kSend, kRegisters, Block(kZero, "da", "00", "00")),
              log[3]);
    EXPECT_EQ("close \\\\.\\PhysicalDrive0", log[4]);
}

} // namespace
