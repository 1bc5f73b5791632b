// How the simulated driver reads its drive-set file: where it finds it,
// that it reads it afresh on every call, and what bad values and odd files
// give.
#include "sim_fixture.h"

#include <string.h>

namespace {

// The bytes of a literal that may hold NULs, without its terminator.
template <size_t N> std::string Bytes(const char (&text)[N])
{
    return std::string(text, N - 1);
}

class DriveSetFile : public SimDriverTest {
protected:
    // The device's bVersion; -1 when it cannot be opened, -2 when it does
    // not answer.
    int DeviceVersion(const char *name = "\\\\.\\PhysicalDrive0")
    {
        HANDLE device = Open(name);
        if (device == INVALID_HANDLE_VALUE)
            return -1;
        const IoResult reply = Version(device);
        Close(device);
        return reply.ok ? reply.out[0] : -2;
    }

    // Slots 0 and 1 of the data sector, then of the threshold sector.
    std::vector<uint8_t> Entries()
    {
        HANDLE device = Open("\\\\.\\PhysicalDrive0");
        EXPECT_NE(INVALID_HANDLE_VALUE, device);
        const IoResult data = Command(device, SMART_READ_DATA, 0, 0);
        const IoResult limits = Command(device, SMART_READ_THRESHOLDS, 0, 0);
        Close(device);
        std::vector<uint8_t> entries;
        for (const IoResult *reply : {&data, &limits}) {
            for (size_t i = 0; i < 24; ++i)
                entries.push_back(reply->out[16 + 2 + i]);
        }
        return entries;
    }
};

TEST_F(DriveSetFile, BadNumbersTakeTheDefault)
{
    const struct {
        const char *value;
        int version;
    } cases[] = {
        {"7", 7},      {"0x0A", 10},  {"0X0a", 10},  {"007", 7},     {"  9  ", 9},
        {"0", 0},      {"255", 255},  {"0xFF", 255}, {"256", 1},     {"0x100", 1},
        {"abc", 1},    {"-1", 1},     {"+1", 1},     {"0x", 1},      {"0x1G", 1},
        {"1 2", 1},    {"", 1},       {"7h", 1},     {"1e2", 1},     {"99999999999999999999", 1},
        {"0x00000000000000000000000000000005", 5},
        {"5 ; five", 5}, {"5;five", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        WriteDriveSet(std::string("[PhysicalDrive0]\nVersion=") + c.value + "\n");
        EXPECT_EQ(c.version, DeviceVersion());
    }
}

TEST_F(DriveSetFile, WideNumbersAreBoundedToTheirField)
{
    const struct {
        const char *value;
        uint32_t capabilities;
    } cases[] = {
        {"0xFFFFFFFF", 0xFFFFFFFF}, {"4294967295", 0xFFFFFFFF}, {"0x100000000", 7},
        {"4294967296", 7},          {"0x1FFFFFFFF", 7},         {"18446744073709551617", 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        WriteDriveSet(std::string("[PhysicalDrive0]\nCapabilities=") + c.value + "\n");
        HANDLE device = Open("\\\\.\\PhysicalDrive0");
        ASSERT_NE(INVALID_HANDLE_VALUE, device);
        const IoResult reply = Version(device);
        ASSERT_TRUE(reply.ok);
        uint32_t capabilities;
        memcpy(&capabilities, reply.out.data() + 4, sizeof capabilities);
        EXPECT_EQ(c.capabilities, capabilities);
        Close(device);
    }
}

TEST_F(DriveSetFile, BadAttrLinesLeaveTheirSlotEmpty)
{
    const std::vector<uint8_t> good = {
        // data slot 0: 3 1 0 4 5 and raw 0; slot 1: 7 2 0 8 9
        3, 1, 0, 4, 5, 0, 0, 0, 0, 0, 0, 0, 7, 2, 0, 8, 9, 0, 0, 0, 0, 0, 0, 0,
        // threshold slot 0: ID 3, threshold 6; slot 1: ID 7, threshold 10
        3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const char *bad[] = {"3 1 4 5", "3 1 4 5 6 7", "3 1 4 5 256", "3 1 x 5 6", "",
                         "3,1,4,5,6", "-3 1 4 5 6", "0x 1 4 5 6"};

    WriteDriveSet("[PhysicalDrive0]\nAttr0=3 1 4 5 6\nAttr1=0x7 0x2 8 9 10\n");
    EXPECT_EQ(good, Entries());
    for (const char *line : bad) {
        SCOPED_TRACE(line);
        WriteDriveSet(std::string("[PhysicalDrive0]\nAttr0=") + line + "\nAttr1=7 2 8 9 10\n");
        std::vector<uint8_t> expected = good;
        for (size_t i = 0; i < 12; ++i) {
            expected[i] = 0;
            expected[24 + i] = 0;
        }
        EXPECT_EQ(expected, Entries());
    }
}

TEST_F(DriveSetFile, IniSyntax)
{
    const struct {
        const char *what;
        std::string text;
        int version; // -1: no device
    } cases[] = {
        {"CR LF lines", "[PhysicalDrive0]\r\nVersion=3\r\n", 3},
        {"CR only", "[PhysicalDrive0]\rVersion=3\r", 3},
        {"no final line end", "[PhysicalDrive0]\nVersion=3", 3},
        {"names in any case", "[physicaldrive0]\nVERSION=3\n", 3},
        {"blanks around", "  [ PhysicalDrive0 ]  \n \t Version \t=\t 3 \n", 3},
        {"comment after header", "[PhysicalDrive0] ; the first drive\nVersion=3\n", 3},
        {"first key counts", "[PhysicalDrive0]\nVersion=3\nVersion=4\n", 3},
        {"first section counts", "[PhysicalDrive0]\nVersion=3\n[PhysicalDrive0]\nVersion=4\n", 3},
        {"key of another section", "[PhysicalDrive0]\n[Other]\nVersion=3\n", 1},
        {"commented key", "[PhysicalDrive0]\n;Version=3\n", 1},
        {"commented section", ";[PhysicalDrive0]\nVersion=3\n", -1},
        {"line without =", "[PhysicalDrive0]\nVersion 3\n", 1},
        {"unclosed header", "[PhysicalDrive0\nVersion=3\n", -1},
        {"byte-order mark", "\xEF\xBB\xBF[PhysicalDrive0]\nVersion=3\n", 3},
        {"NUL ends a line", Bytes("[PhysicalDrive0]\0Version=3\0junk"), 3},
        {"binary junk before", Bytes("\x01\xFF\x80[\0]\n=\n[PhysicalDrive0]\nVersion=3\n"), 3},
        {"only junk", Bytes("\x01\xFF\x80[\0]=;;\n\n="), -1},
        {"empty section", "[PhysicalDrive0]", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        WriteDriveSet(c.text);
        EXPECT_EQ(c.version, DeviceVersion());
    }
}

TEST_F(DriveSetFile, IsReadAfreshOnEveryCall)
{
    WriteDriveSet("[PhysicalDrive0]\nVersion=3\nReadData=ok\n");
    HANDLE device = Open("\\\\.\\PhysicalDrive0");
    ASSERT_NE(INVALID_HANDLE_VALUE, device);
    EXPECT_EQ(3, Version(device).out[0]);

    WriteDriveSet("[PhysicalDrive0]\nVersion=4\nReadData=fail\n");
    EXPECT_EQ(4, Version(device).out[0]);
    EXPECT_FALSE(Command(device, SMART_READ_DATA, 0, 0).ok);

    // The device left the drive set while open.
    WriteDriveSet("[PhysicalDrive1]\n");
    const IoResult gone = Version(device);
    EXPECT_FALSE(gone.ok);
    EXPECT_EQ((DWORD)ERROR_NOT_READY, gone.error);

    // ... or the machine changed family.
    WriteDriveSet("[Machine]\nFamily=9x\n[PhysicalDrive0]\n[smartvsd]\n");
    EXPECT_EQ((DWORD)ERROR_NOT_READY, Version(device).error);

    WriteDriveSet("[PhysicalDrive0]\nVersion=5\n");
    EXPECT_EQ(5, Version(device).out[0]);
    DeleteFileA(drivesPath_.c_str());
    EXPECT_EQ((DWORD)ERROR_NOT_READY, Version(device).error);
    // The handle stays open until it is closed.
    Close(device);
}

TEST_F(DriveSetFile, OnlyTheFirstQuarterMegabyteIsRead)
{
    const std::string filler(300 * 1024, ';');
    WriteDriveSet("[PhysicalDrive0]\nVersion=3\n" + filler + "\n[PhysicalDrive1]\nVersion=4\n");
    EXPECT_EQ(3, DeviceVersion());
    EXPECT_EQ(-1, DeviceVersion("\\\\.\\PhysicalDrive1"));
}

TEST_F(DriveSetFile, WithoutTheVariableDrivesIniBesideTheProgramCounts)
{
    char program[MAX_PATH];
    const DWORD length = GetModuleFileNameA(NULL, program, MAX_PATH);
    ASSERT_GT(length, 0u);
    ASSERT_LT(length, (DWORD)MAX_PATH);
    std::string besideProgram(program, length);
    besideProgram.erase(besideProgram.rfind('\\') + 1);
    besideProgram += "DRIVES.INI";
    ASSERT_TRUE(testhost::WriteWholeFile(besideProgram, "[PhysicalDrive0]\nVersion=42\n"));

    SetEnvironmentVariableA("TALVIDRA_DRIVES", NULL);
    EXPECT_EQ(42, DeviceVersion());
    SetEnvironmentVariableA("TALVIDRA_DRIVES", "");
    EXPECT_EQ(42, DeviceVersion());

    // A named file wins, even one that does not exist.
    WriteDriveSet("[PhysicalDrive0]\nVersion=7\n");
    SetEnvironmentVariableA("TALVIDRA_DRIVES", drivesPath_.c_str());
    EXPECT_EQ(7, DeviceVersion());
    DeleteFileA(drivesPath_.c_str());
    EXPECT_EQ(-1, DeviceVersion());
    const std::string tooLong(MAX_PATH + 10, 'x');
    SetEnvironmentVariableA("TALVIDRA_DRIVES", tooLong.c_str());
    EXPECT_EQ(-1, DeviceVersion());

    DeleteFileA(besideProgram.c_str());
    SetEnvironmentVariableA("TALVIDRA_DRIVES", NULL);
    EXPECT_EQ(-1, DeviceVersion());
}

} // namespace
