// The strict driver's checks on SMART request blocks, for both families:
// every good block is answered, every malformed one refused.
#include "sim_fixture.h"

#include <ctype.h>
#include <string.h>

namespace {

// NT: the device opened is physical drive 1, so drive number 0 is wrong.
const char NT_DRIVE_SET[] = "[PhysicalDrive1]\n";
// 9x: ATA drives at positions 0 and 1, nothing at 2, an ATAPI device at 3.
const char NINEX_DRIVE_SET[] = "[Machine]\nFamily=9x\n[smartvsd]\nIDEDeviceMap=0x8B\n";

enum Family { NT, NINEX };

struct RequestCase {
    const char *what;
    Family family;
    DWORD code;
    uint8_t feature, drive, driveHead, command, cylLow, cylHigh;
    uint32_t bufferSize; // the request's cBufferSize
    DWORD inLength, outLength;
    DWORD error; // 0: answered
};

void PrintTo(const RequestCase &c, std::ostream *out) { *out << c.what; }

const DWORD RCV = SMART_RCV_DRIVE_DATA;
const DWORD SEND = SMART_SEND_DRIVE_COMMAND;

const RequestCase CASES[] = {
    // what                             family code  feat  drv  d/h   cmd   cylL  cylH  cbuf in  out
    {"NT read data",                    NT,    RCV,  0xD0, 1,   0x00, 0xB0, 0x4F, 0xC2, 512, 32, 528, 0},
    {"NT read thresholds",              NT,    RCV,  0xD1, 1,   0x00, 0xB0, 0x4F, 0xC2, 512, 32, 528, 0},
    {"NT return status",                NT,    SEND, 0xDA, 1,   0x00, 0xB0, 0x4F, 0xC2, 0,   32, 24,  0},
    {"NT cBufferSize left 0",           NT,    RCV,  0xD1, 1,   0x00, 0xB0, 0x4F, 0xC2, 0,   32, 528, 0},
    {"NT drive/head not checked",       NT,    RCV,  0xD0, 1,   0xB0, 0xB0, 0x4F, 0xC2, 512, 32, 528, 0},
    {"NT whole 33-byte block",          NT,    RCV,  0xD0, 1,   0x00, 0xB0, 0x4F, 0xC2, 512, 33, 528, 0},
    {"NT larger output",                NT,    SEND, 0xDA, 1,   0x00, 0xB0, 0x4F, 0xC2, 0,   32, 528, 0},
    {"NT identify command",             NT,    RCV,  0xD0, 1,   0x00, 0xEC, 0x4F, 0xC2, 512, 32, 528, ERROR_INVALID_PARAMETER},
    {"NT command register 0",           NT,    SEND, 0xDA, 1,   0x00, 0x00, 0x4F, 0xC2, 0,   32, 24,  ERROR_INVALID_PARAMETER},
    {"NT cylinder low wrong",           NT,    RCV,  0xD0, 1,   0x00, 0xB0, 0x00, 0xC2, 512, 32, 528, ERROR_INVALID_PARAMETER},
    {"NT cylinder high wrong",          NT,    RCV,  0xD1, 1,   0x00, 0xB0, 0x4F, 0x2C, 512, 32, 528, ERROR_INVALID_PARAMETER},
    {"NT cylinders swapped",            NT,    SEND, 0xDA, 1,   0x00, 0xB0, 0xC2, 0x4F, 0,   32, 24,  ERROR_INVALID_PARAMETER},
    {"NT status through receive",       NT,    RCV,  0xDA, 1,   0x00, 0xB0, 0x4F, 0xC2, 0,   32, 528, ERROR_INVALID_PARAMETER},
    {"NT read data through send",       NT,    SEND, 0xD0, 1,   0x00, 0xB0, 0x4F, 0xC2, 512, 32, 528, ERROR_INVALID_PARAMETER},
    {"NT thresholds through send",      NT,    SEND, 0xD1, 1,   0x00, 0xB0, 0x4F, 0xC2, 512, 32, 528, ERROR_INVALID_PARAMETER},
    {"NT enable operations",            NT,    SEND, 0xD8, 1,   0x00, 0xB0, 0x4F, 0xC2, 0,   32, 24,  ERROR_INVALID_PARAMETER},
    {"NT feature 0",                    NT,    RCV,  0x00, 1,   0x00, 0xB0, 0x4F, 0xC2, 512, 32, 528, ERROR_INVALID_PARAMETER},
    {"NT another drive's number",       NT,    RCV,  0xD0, 0,   0x00, 0xB0, 0x4F, 0xC2, 512, 32, 528, ERROR_INVALID_PARAMETER},
    {"NT input one byte short",         NT,    RCV,  0xD0, 1,   0x00, 0xB0, 0x4F, 0xC2, 512, 31, 528, ERROR_INSUFFICIENT_BUFFER},
    {"NT no input",                     NT,    SEND, 0xDA, 1,   0x00, 0xB0, 0x4F, 0xC2, 0,   0,  24,  ERROR_INSUFFICIENT_BUFFER},
    {"NT sector output short",          NT,    RCV,  0xD0, 1,   0x00, 0xB0, 0x4F, 0xC2, 512, 32, 527, ERROR_INSUFFICIENT_BUFFER},
    {"NT thresholds output short",      NT,    RCV,  0xD1, 1,   0x00, 0xB0, 0x4F, 0xC2, 512, 32, 24,  ERROR_INSUFFICIENT_BUFFER},
    {"NT status output short",          NT,    SEND, 0xDA, 1,   0x00, 0xB0, 0x4F, 0xC2, 0,   32, 23,  ERROR_INSUFFICIENT_BUFFER},
    {"NT no output",                    NT,    RCV,  0xD0, 1,   0x00, 0xB0, 0x4F, 0xC2, 512, 32, 0,   ERROR_INSUFFICIENT_BUFFER},
    {"NT unknown control code",         NT,    0x7C08C, 0xD0, 1, 0x00, 0xB0, 0x4F, 0xC2, 512, 32, 528, ERROR_INVALID_FUNCTION},
    {"NT control code 0",               NT,    0,    0xD0, 1,   0x00, 0xB0, 0x4F, 0xC2, 512, 32, 528, ERROR_INVALID_FUNCTION},
    {"9x read data, position 0",        NINEX, RCV,  0xD0, 0,   0xA0, 0xB0, 0x4F, 0xC2, 512, 32, 528, 0},
    {"9x thresholds, position 1",       NINEX, RCV,  0xD1, 1,   0xB0, 0xB0, 0x4F, 0xC2, 512, 32, 528, 0},
    {"9x status, position 1",           NINEX, SEND, 0xDA, 1,   0xB0, 0xB0, 0x4F, 0xC2, 0,   32, 24,  0},
    {"9x master bit on position 0",     NINEX, RCV,  0xD0, 0,   0xB0, 0xB0, 0x4F, 0xC2, 512, 32, 528, ERROR_INVALID_PARAMETER},
    {"9x slave bit missing",            NINEX, SEND, 0xDA, 1,   0xA0, 0xB0, 0x4F, 0xC2, 0,   32, 24,  ERROR_INVALID_PARAMETER},
    {"9x drive/head left 0",            NINEX, RCV,  0xD0, 0,   0x00, 0xB0, 0x4F, 0xC2, 512, 32, 528, ERROR_INVALID_PARAMETER},
    {"9x absent position 2",            NINEX, RCV,  0xD0, 2,   0xA0, 0xB0, 0x4F, 0xC2, 512, 32, 528, ERROR_INVALID_PARAMETER},
    {"9x ATAPI position 3",             NINEX, SEND, 0xDA, 3,   0xB0, 0xB0, 0x4F, 0xC2, 0,   32, 24,  ERROR_INVALID_PARAMETER},
    {"9x position 4",                   NINEX, RCV,  0xD0, 4,   0xA0, 0xB0, 0x4F, 0xC2, 512, 32, 528, ERROR_INVALID_PARAMETER},
    {"9x position 255",                 NINEX, RCV,  0xD0, 255, 0xB0, 0xB0, 0x4F, 0xC2, 512, 32, 528, ERROR_INVALID_PARAMETER},
    {"9x wrong command",                NINEX, RCV,  0xD0, 0,   0xA0, 0xA1, 0x4F, 0xC2, 512, 32, 528, ERROR_INVALID_PARAMETER},
    {"9x wrong cylinders",              NINEX, SEND, 0xDA, 0,   0xA0, 0xB0, 0xF4, 0x2C, 0,   32, 24,  ERROR_INVALID_PARAMETER},
    {"9x feature not fitting",          NINEX, SEND, 0xD1, 0,   0xA0, 0xB0, 0x4F, 0xC2, 512, 32, 528, ERROR_INVALID_PARAMETER},
    {"9x input short",                  NINEX, RCV,  0xD0, 0,   0xA0, 0xB0, 0x4F, 0xC2, 512, 16, 528, ERROR_INSUFFICIENT_BUFFER},
    {"9x output short",                 NINEX, RCV,  0xD1, 1,   0xB0, 0xB0, 0x4F, 0xC2, 512, 32, 100, ERROR_INSUFFICIENT_BUFFER},
};

class RequestCheck : public SimDriverTest, public testing::WithParamInterface<RequestCase> {};

TEST_P(RequestCheck, AnswersGoodBlocksAndRefusesMalformedOnes)
{
    const RequestCase &c = GetParam();
    ASSERT_TRUE(WriteDriveSet(c.family == NT ? NT_DRIVE_SET : NINEX_DRIVE_SET));
    HANDLE device = Open(c.family == NT ? "\\\\.\\PhysicalDrive1" : "\\\\.\\smartvsd");
    ASSERT_NE(INVALID_HANDLE_VALUE, device);

    uint8_t in[64];
    memset(in, 0, sizeof in);
    SENDCMDINPARAMS block = Block(c.feature, c.drive, c.driveHead);
    block.cBufferSize = c.bufferSize;
    block.irDriveRegs.bCommandReg = c.command;
    block.irDriveRegs.bCylLowReg = c.cylLow;
    block.irDriveRegs.bCylHighReg = c.cylHigh;
    memcpy(in, &block, sizeof block);
    const IoResult result = Call(device, c.code, in, c.inLength, c.outLength);

    if (c.error == 0) {
        EXPECT_TRUE(result.ok);
        const DWORD replyLength = c.feature == SMART_RETURN_STATUS ? 24 : 528;
        EXPECT_EQ(replyLength, result.returned);
        // Nothing is written past the reply.
        for (size_t i = replyLength; i < result.out.size(); ++i)
            ASSERT_EQ(0xCC, result.out[i]) << "byte " << i;
    } else {
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(c.error, result.error);
        EXPECT_EQ(0u, result.returned);
        for (size_t i = 0; i < c.outLength; ++i)
            ASSERT_EQ(0xCC, result.out[i]) << "byte " << i;
    }
}

std::string CaseName(const testing::TestParamInfo<RequestCase> &info)
{
    std::string name = info.param.what;
    for (char &ch : name) {
        if (!isalnum((unsigned char)ch))
            ch = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, RequestCheck, testing::ValuesIn(CASES), CaseName);

TEST_F(SimDriverTest, NullInputIsRefusedAndVersionNeedsNoInput)
{
    ASSERT_TRUE(WriteDriveSet(NT_DRIVE_SET));
    HANDLE device = Open("\\\\.\\PhysicalDrive1");
    ASSERT_NE(INVALID_HANDLE_VALUE, device);

    const IoResult noBlock = Call(device, SMART_RCV_DRIVE_DATA, NULL, 32, 528);
    EXPECT_FALSE(noBlock.ok);
    EXPECT_EQ((DWORD)ERROR_INSUFFICIENT_BUFFER, noBlock.error);

    // The version request ignores whatever input it is given.
    const SENDCMDINPARAMS block = Block(SMART_READ_DATA, 1, 0);
    EXPECT_TRUE(Call(device, SMART_GET_VERSION, NULL, 0, 24).ok);
    EXPECT_TRUE(Call(device, SMART_GET_VERSION, &block, 32, 24).ok);

    const IoResult shortVersion = Call(device, SMART_GET_VERSION, NULL, 0, 23);
    EXPECT_FALSE(shortVersion.ok);
    EXPECT_EQ((DWORD)ERROR_INSUFFICIENT_BUFFER, shortVersion.error);
    const IoResult noVersionBuffer = Call(device, SMART_GET_VERSION, NULL, 0, 0);
    EXPECT_FALSE(noVersionBuffer.ok);
}

TEST_F(SimDriverTest, NoBytesReturnedPointerIsTolerated)
{
    ASSERT_TRUE(WriteDriveSet(NT_DRIVE_SET));
    HANDLE device = Open("\\\\.\\PhysicalDrive1");
    ASSERT_NE(INVALID_HANDLE_VALUE, device);
    GETVERSIONINPARAMS version;
    EXPECT_TRUE(DriverIoControl(device, SMART_GET_VERSION, NULL, 0, &version, sizeof version, NULL));
    EXPECT_FALSE(DriverIoControl(device, 0x12345, NULL, 0, &version, sizeof version, NULL));
}

} // namespace
