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
        EXPECT_TRUE(Close(device));
        return reply.ok ? reply.out[0] : -2;
    }

    // Slots 0 and 1 of the data sector, then of the threshold sector.
    std::vector<uint8_t> Entries()
    {
        HANDLE device = Open("\\\\.\\PhysicalDrive0");
        EXPECT_NE(INVALID_HANDLE_VALUE, device);
        const IoResult data = Command(device, SMART_READ_DATA, 0, 0);
        const IoResult limits = Command(device, SMART_READ_THRESHOLDS, 0, 0);
        EXPECT_TRUE(Close(device));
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
        ASSERT_TRUE(WriteDriveSet(std::string("[PhysicalDrive0]\nVersion=") + c.value + "\n"));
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
        ASSERT_TRUE(WriteDriveSet(std::string("[PhysicalDrive0]\nCapabilities=") + c.value + "\n"));
        HANDLE device = Open("\\\\.\\PhysicalDrive0");
        ASSERT_NE(INVALID_HANDLE_VALUE, device);
        const IoResult reply = Version(device);
        ASSERT_TRUE(reply.ok);
        uint32_t capabilities;
        memcpy(&capabilities, reply.out.data() + 4, sizeof capabilities);
        EXPECT_EQ(c.capabilities, capabilities);
        EXPECT_TRUE(Close(device));
    }
}

// Attr0 of each case beside a well-formed Attr1: slot 0 of the data sector
// holds the whole entry (the flag word little-endian at offsets 1 and 2, the
// raw value at 5 to 10), slot 0 of the threshold sector the ID and the
// threshold; a line that is refused leaves slot 0 all zero and slot 1 as it
// is.
TEST_F(DriveSetFile, AttrLinesFillTheWholeEntry)
{
    const std::vector<uint8_t> slot1Data = {7, 0x32, 0x00, 8, 9, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<uint8_t> slot1Limit = {7, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<uint8_t> none(12, 0);
    const struct {
        const char *line;
        std::vector<uint8_t> data;  // slot 0 of the data sector
        std::vector<uint8_t> limit; // slot 0 of the threshold sector
    } cases[] = {
        {"3 0x0000 4 5 6", {3, 0x00, 0x00, 4, 5, 0, 0, 0, 0, 0, 0, 0}, {3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"3 0x00FF 4 5 6", {3, 0xFF, 0x00, 4, 5, 0, 0, 0, 0, 0, 0, 0}, {3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"3 0x0100 4 5 6", {3, 0x00, 0x01, 4, 5, 0, 0, 0, 0, 0, 0, 0}, {3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"3 0xFAFD 4 5 6", {3, 0xFD, 0xFA, 4, 5, 0, 0, 0, 0, 0, 0, 0}, {3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"3 0xFFFF 4 5 6", {3, 0xFF, 0xFF, 4, 5, 0, 0, 0, 0, 0, 0, 0}, {3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"3 64253 4 5 6", {3, 0xFD, 0xFA, 4, 5, 0, 0, 0, 0, 0, 0, 0}, {3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"0xC2 0x0022 36 45 0 0x2D0012001B",
         {0xC2, 0x22, 0x00, 36, 45, 0x1B, 0x00, 0x12, 0x00, 0x2D, 0x00, 0},
         {0xC2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"9 0x0032 92 92 0 7080", {9, 0x32, 0x00, 92, 92, 0xA8, 0x1B, 0, 0, 0, 0, 0}, {9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"255 0xFFFF 255 255 255 0xFFFFFFFFFFFF",
         {255, 0xFF, 0xFF, 255, 255, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0},
         {255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Out of range: the flag word, a byte field, the raw value.
        {"3 0x10000 4 5 6", none, none},
        {"3 65536 4 5 6", none, none},
        {"256 1 4 5 6", none, none},
        {"3 1 256 5 6", none, none},
        {"3 1 4 256 6", none, none},
        {"3 1 4 5 256", none, none},
        {"3 1 4 5 6 0x1000000000000", none, none},
        {"3 1 4 5 6 281474976710656", none, none},
        // Not five or six numbers.
        {"3 1 4 5", none, none},
        {"3 1 4 5 6 7 8", none, none},
        {"3 1 x 5 6", none, none},
        {"", none, none},
        {"3,1,4,5,6", none, none},
        {"-3 1 4 5 6", none, none},
        {"0x 1 4 5 6", none, none},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(WriteDriveSet(std::string("[PhysicalDrive0]\nAttr0=") + c.line + "\nAttr1=7 0x0032 8 9 10\n"));
        std::vector<uint8_t> expected = c.data;
        expected.insert(expected.end(), slot1Data.begin(), slot1Data.end());
        expected.insert(expected.end(), c.limit.begin(), c.limit.end());
        expected.insert(expected.end(), slot1Limit.begin(), slot1Limit.end());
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
        ASSERT_TRUE(WriteDriveSet(c.text));
        EXPECT_EQ(c.version, DeviceVersion());
    }
}

TEST_F(DriveSetFile, IsReadAfreshOnEveryCall)
{
    ASSERT_TRUE(WriteDriveSet("[PhysicalDrive0]\nVersion=3\nReadData=ok\n"));
    HANDLE device = Open("\\\\.\\PhysicalDrive0");
    ASSERT_NE(INVALID_HANDLE_VALUE, device);
    EXPECT_EQ(3, Version(device).out[0]);

    ASSERT_TRUE(WriteDriveSet("[PhysicalDrive0]\nVersion=4\nReadData=fail\n"));
    EXPECT_EQ(4, Version(device).out[0]);
    EXPECT_FALSE(Command(device, SMART_READ_DATA, 0, 0).ok);

    // The device left the drive set while open.
    ASSERT_TRUE(WriteDriveSet("[PhysicalDrive1]\n"));
    const IoResult gone = Version(device);
    EXPECT_FALSE(gone.ok);
    EXPECT_EQ((DWORD)ERROR_NOT_READY, gone.error);

    // ... or the machine changed family.
    ASSERT_TRUE(WriteDriveSet("[Machine]\nFamily=9x\n[PhysicalDrive0]\n[smartvsd]\n"));
    EXPECT_EQ((DWORD)ERROR_NOT_READY, Version(device).error);

    ASSERT_TRUE(WriteDriveSet("[PhysicalDrive0]\nVersion=5\n"));
    EXPECT_EQ(5, Version(device).out[0]);
    DeleteFileA(drivesPath_.c_str());
    EXPECT_EQ((DWORD)ERROR_NOT_READY, Version(device).error);
    // The handle stays open until it is closed.
    EXPECT_TRUE(Close(device));
}

// A file far beyond any machine's size is read whole: the Attr line
// across the 256 KB mark and the drive behind it count.
TEST_F(DriveSetFile, IsReadWhole)
{
    const std::string head = "[PhysicalDrive0]\nVersion=3\n";
    const std::string attr = "Attr0=5 0x33 100 100 36\n";
    const size_t mark = 256 * 1024;
    const std::string filler = ";" + std::string(mark - head.size() - 12 - 2, 'x') + "\n";
    ASSERT_EQ(mark, head.size() + filler.size() + 12) << "the Attr line straddles the mark";
    UseLog();
    ASSERT_TRUE(WriteDriveSet(head + filler + attr + std::string(100 * 1024, '\n') +
                              "[PhysicalDrive1]\nVersion=4\n"));
    EXPECT_EQ(3, DeviceVersion());
    const std::vector<uint8_t> entries = Entries();
    EXPECT_EQ(5, entries[0]);
    EXPECT_EQ(100, entries[3]);
    EXPECT_EQ(36, entries[24 + 1]) << "the threshold behind the mark";
    EXPECT_EQ(4, DeviceVersion("\\\\.\\PhysicalDrive1"));
    const std::string log = ReadWholeFile(logPath_);
    EXPECT_EQ(std::string::npos, log.find("bad ")) << log;
}

// Beyond 4 MB the file is cut after its last whole line before the
// limit; the line cut there is not used, and the log names it. The gap is
// left unwritten (NULs, which end lines).
TEST_F(DriveSetFile, BeyondTheLimitIsCutAndNamed)
{
    const DWORD limit = 4 * 1024 * 1024;
    const std::string cutLine = "Attr0=5 0x33 100 100 3";
    ASSERT_TRUE(WriteDriveSet("[PhysicalDrive0]\nVersion=3\n"));
    HANDLE file = CreateFileA(drivesPath_.c_str(), GENERIC_WRITE, 0, NULL, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    const std::string tail = cutLine + "6\n[PhysicalDrive1]\nVersion=4\n";
    DWORD written = 0;
    EXPECT_NE(INVALID_SET_FILE_POINTER,
              SetFilePointer(file, (LONG)(limit - cutLine.size()), NULL, FILE_BEGIN));
    EXPECT_TRUE(WriteFile(file, tail.data(), (DWORD)tail.size(), &written, NULL));
    CloseHandle(file);
    UseLog();
    EXPECT_EQ(3, DeviceVersion());
    EXPECT_EQ(std::vector<uint8_t>(48, 0), Entries()) << "the cut line is not misread";
    EXPECT_EQ(-1, DeviceVersion("\\\\.\\PhysicalDrive1"));
    const std::string log = ReadWholeFile(logPath_);
    EXPECT_EQ("bad [PhysicalDrive0] " + cutLine + ": cut: only the first 4194304 bytes of "
              "the file are read\r\n",
              log.substr(0, log.find("\r\n") + 2));
}

// A file of exactly 4 MB is not beyond the limit: it is read whole, its
// last line (without a line end) counts, and nothing is named cut.
TEST_F(DriveSetFile, FileOfExactlyTheLimitIsReadWhole)
{
    const size_t limit = 4 * 1024 * 1024;
    const std::string head = "[PhysicalDrive0]\nVersion=3\n";
    const std::string last = "Attr0=5 0x33 100 100 36";
    const std::string filler =
        ";" + std::string(limit - head.size() - last.size() - 2, 'x') + "\n";
    const std::string set = head + filler + last;
    ASSERT_EQ(limit, set.size());
    UseLog();
    ASSERT_TRUE(WriteDriveSet(set));
    EXPECT_EQ(3, DeviceVersion());
    const std::vector<uint8_t> entries = Entries();
    EXPECT_EQ(5, entries[0]) << "the last line counts";
    EXPECT_EQ(36, entries[24 + 1]);
    const std::string log = ReadWholeFile(logPath_);
    EXPECT_EQ(std::string::npos, log.find("bad ")) << log.substr(0, 300);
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
    ASSERT_TRUE(WriteDriveSet("[PhysicalDrive0]\nVersion=7\n"));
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
