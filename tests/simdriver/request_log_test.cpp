// The request log: one line per open, request and close, exactly as the
// survey's tests read it.
#include "sim_fixture.h"

#include <string.h>

#include <algorithm>

namespace {

// The survey's request for SMART READ DATA on NT drive 0, as hex.
const char READ_DATA_NT0[] = "00020000" "d000004fc200b000" "00000000"
                             "00000000000000000000000000000000";
// SMART RETURN STATUS on 9x position 1.
const char STATUS_9X1[] = "00000000" "da00004fc2b0b000" "01000000"
                          "00000000000000000000000000000000";

TEST_F(SimDriverTest, LogRecordsEveryCallExactly)
{
    WriteDriveSet("[PhysicalDrive0]\nReadThresholds=error\n");
    UseLog();
    HANDLE device = Open("\\\\.\\PhysicalDrive0");
    ASSERT_NE(INVALID_HANDLE_VALUE, device);
    EXPECT_TRUE(Version(device).ok);
    EXPECT_TRUE(Command(device, SMART_READ_DATA, 0, 0).ok);
    EXPECT_TRUE(Command(device, SMART_READ_THRESHOLDS, 0, 0).ok); // driver error: still ok
    EXPECT_FALSE(Command(device, SMART_READ_DATA, 1, 0).ok);
    EXPECT_FALSE(Call(device, 0x2D1400, NULL, 0, 0).ok);
    Close(device);
    EXPECT_EQ(INVALID_HANDLE_VALUE,
              DriverCreateFile("\\\\.\\PhysicalDrive1", GENERIC_READ, 0, OPEN_EXISTING));
    EXPECT_FALSE(Version(device).ok);
    EXPECT_FALSE(DriverCloseHandle(device));

    std::string thresholds = READ_DATA_NT0;
    thresholds[8] = 'd';
    thresholds[9] = '1';
    std::string otherDrive = READ_DATA_NT0;
    otherDrive[25] = '1';
    const std::string expected =
        "open \\\\.\\PhysicalDrive0 access=0xc0000000 share=0x3 disposition=3 -> ok\r\n"
        "ioctl \\\\.\\PhysicalDrive0 0x74080 in=0 out=24 -> ok\r\n"
        "ioctl \\\\.\\PhysicalDrive0 0x7c088 in=32 out=528 " + std::string(READ_DATA_NT0) + " -> ok\r\n"
        "ioctl \\\\.\\PhysicalDrive0 0x7c088 in=32 out=528 " + thresholds + " -> ok\r\n"
        "ioctl \\\\.\\PhysicalDrive0 0x7c088 in=32 out=528 " + otherDrive + " -> fail\r\n"
        "ioctl \\\\.\\PhysicalDrive0 0x2d1400 in=0 out=0 -> fail\r\n"
        "close \\\\.\\PhysicalDrive0\r\n"
        "open \\\\.\\PhysicalDrive1 access=0x80000000 share=0x0 disposition=3 -> fail\r\n"
        "ioctl ? 0x74080 in=0 out=24 -> fail\r\n"
        "close ?\r\n";
    EXPECT_EQ(expected, ReadWholeFile(logPath_));
}

TEST_F(SimDriverTest, LogShowsTheNameAsOpenedAndNinexBlocks)
{
    WriteDriveSet("[Machine]\nFamily=9x\n[smartvsd]\nIDEDeviceMap=0x03\n");
    UseLog();
    HANDLE device = Open("\\\\.\\SmartVsd");
    ASSERT_NE(INVALID_HANDLE_VALUE, device);
    EXPECT_TRUE(Command(device, SMART_RETURN_STATUS, 1, 0xB0).ok);
    Close(device);
    const std::string expected =
        "open \\\\.\\SmartVsd access=0xc0000000 share=0x3 disposition=3 -> ok\r\n"
        "ioctl \\\\.\\SmartVsd 0x7c084 in=32 out=24 " + std::string(STATUS_9X1) + " -> ok\r\n"
        "close \\\\.\\SmartVsd\r\n";
    EXPECT_EQ(expected, ReadWholeFile(logPath_));
}

TEST_F(SimDriverTest, LogLinesStayBounded)
{
    WriteDriveSet("[PhysicalDrive0]\n");
    UseLog();
    HANDLE device = Open("\\\\.\\PhysicalDrive0");
    ASSERT_NE(INVALID_HANDLE_VALUE, device);
    // A long input: the first 256 bytes are shown, then "...".
    std::vector<uint8_t> in(300, 0xAB);
    SENDCMDINPARAMS block = Block(SMART_READ_DATA, 0, 0);
    memcpy(in.data(), &block, sizeof block);
    EXPECT_TRUE(Call(device, SMART_RCV_DRIVE_DATA, in.data(), (DWORD)in.size(), 528).ok);
    // A null input buffer with a length: no bytes are read.
    EXPECT_FALSE(Call(device, SMART_RCV_DRIVE_DATA, NULL, 32, 528).ok);
    // Control characters and a very long name cannot break the lines.
    const std::string longName = "\\\\.\\" + std::string(1000, 'Q');
    EXPECT_EQ(INVALID_HANDLE_VALUE, Open(longName.c_str()));
    EXPECT_EQ(INVALID_HANDLE_VALUE, Open("\\\\.\\Physical\r\nDrive0"));

    std::string bytes;
    const uint8_t *raw = (const uint8_t *)&block;
    static const char digits[] = "0123456789abcdef";
    for (size_t i = 0; i < 256; ++i) {
        const uint8_t b = i < sizeof block ? raw[i] : 0xAB;
        bytes += digits[b >> 4];
        bytes += digits[b & 15];
    }
    const std::string expected =
        "open \\\\.\\PhysicalDrive0 access=0xc0000000 share=0x3 disposition=3 -> ok\r\n"
        "ioctl \\\\.\\PhysicalDrive0 0x7c088 in=300 out=528 " + bytes + "... -> ok\r\n"
        "ioctl \\\\.\\PhysicalDrive0 0x7c088 in=32 out=528 -> fail\r\n"
        "open " + longName.substr(0, 259) + " access=0xc0000000 share=0x3 disposition=3 -> fail\r\n"
        "open \\\\.\\Physical??Drive0 access=0xc0000000 share=0x3 disposition=3 -> fail\r\n";
    EXPECT_EQ(expected, ReadWholeFile(logPath_));
}

TEST_F(SimDriverTest, LogIsAppendedAndKeepsTheLastError)
{
    WriteDriveSet("[PhysicalDrive0]\n");
    ASSERT_TRUE(testhost::WriteWholeFile(logPath_, "earlier run\r\n"));
    UseLog();
    SetLastError(0);
    EXPECT_EQ(INVALID_HANDLE_VALUE, Open("\\\\.\\PhysicalDrive7"));
    EXPECT_EQ((DWORD)ERROR_FILE_NOT_FOUND, GetLastError());
    HANDLE device = Open("\\\\.\\PhysicalDrive0");
    ASSERT_NE(INVALID_HANDLE_VALUE, device);
    const IoResult refused = Command(device, SMART_READ_DATA, 3, 0);
    EXPECT_EQ((DWORD)ERROR_INVALID_PARAMETER, refused.error);

    const std::string log = ReadWholeFile(logPath_);
    EXPECT_EQ(0u, log.find("earlier run\r\nopen \\\\.\\PhysicalDrive7 "));
    EXPECT_EQ(4, std::count(log.begin(), log.end(), '\n'));
}

TEST_F(SimDriverTest, NoLogWithoutTheVariable)
{
    WriteDriveSet("[PhysicalDrive0]\n");
    HANDLE device = Open("\\\\.\\PhysicalDrive0");
    ASSERT_NE(INVALID_HANDLE_VALUE, device);
    EXPECT_TRUE(Version(device).ok);
    Close(device);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(logPath_.c_str()));
}

} // namespace
