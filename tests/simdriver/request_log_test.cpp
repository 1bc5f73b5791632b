// The request log: one line per open, request and close, exactly as the
// survey's tests read it.
#include "sim_fixture.h"

#include <ctype.h>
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
    ASSERT_TRUE(WriteDriveSet("[PhysicalDrive0]\nReadThresholds=error\n"));
    UseLog();
    HANDLE device = Open("\\\\.\\PhysicalDrive0");
    ASSERT_NE(INVALID_HANDLE_VALUE, device);
    EXPECT_TRUE(Version(device).ok);
    EXPECT_TRUE(Command(device, SMART_READ_DATA, 0, 0).ok);
    EXPECT_TRUE(Command(device, SMART_READ_THRESHOLDS, 0, 0).ok); // driver error: still ok
    EXPECT_FALSE(Command(device, SMART_READ_DATA, 1, 0).ok);
    EXPECT_FALSE(Call(device, 0x2D1400, NULL, 0, 0).ok);
    EXPECT_TRUE(Close(device));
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
    ASSERT_TRUE(WriteDriveSet("[Machine]\nFamily=9x\n[smartvsd]\nIDEDeviceMap=0x03\n"));
    UseLog();
    HANDLE device = Open("\\\\.\\SmartVsd");
    ASSERT_NE(INVALID_HANDLE_VALUE, device);
    EXPECT_TRUE(Command(device, SMART_RETURN_STATUS, 1, 0xB0).ok);
    EXPECT_TRUE(Close(device));
    const std::string expected =
        "open \\\\.\\SmartVsd access=0xc0000000 share=0x3 disposition=3 -> ok\r\n"
        "ioctl \\\\.\\SmartVsd 0x7c084 in=32 out=24 " + std::string(STATUS_9X1) + " -> ok\r\n"
        "close \\\\.\\SmartVsd\r\n";
    EXPECT_EQ(expected, ReadWholeFile(logPath_));
}

TEST_F(SimDriverTest, LogLinesStayBounded)
{
    ASSERT_TRUE(WriteDriveSet("[PhysicalDrive0]\n"));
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
    ASSERT_TRUE(WriteDriveSet("[PhysicalDrive0]\n"));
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
    ASSERT_TRUE(WriteDriveSet("[PhysicalDrive0]\n"));
    HANDLE device = Open("\\\\.\\PhysicalDrive0");
    ASSERT_NE(INVALID_HANDLE_VALUE, device);
    EXPECT_TRUE(Version(device).ok);
    EXPECT_TRUE(Close(device));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(logPath_.c_str()));
}

// ---- bad lines: the values of a drive-set file the driver cannot use ----

class BadLines : public SimDriverTest {
protected:
    // What the log holds after the driver has read the drive set once, each
    // file under a path of its own (the driver names a file's bad values
    // only the first time it reads that path). DriverGetVersionEx reads the
    // drive set and is not logged itself.
    std::string LogOf(const std::string &text)
    {
        const std::string path = drivesPath_ + "." + std::to_string(++files_) + ".ini";
        EXPECT_TRUE(testhost::WriteWholeFile(path, text));
        SetEnvironmentVariableA("TALVIDRA_DRIVES", path.c_str());
        DeleteFileA(logPath_.c_str());
        UseLog();
        ReadTheDriveSet();
        const std::string log = ReadWholeFile(logPath_);
        DeleteFileA(path.c_str());
        return log;
    }

    static void ReadTheDriveSet()
    {
        OSVERSIONINFOA info;
        ZeroMemory(&info, sizeof info);
        info.dwOSVersionInfoSize = sizeof info;
        EXPECT_TRUE(DriverGetVersionEx(&info));
    }

    int files_ = 0;
};

// Every key of every section the driver reads, each with a usable value.
const std::string kCleanNt =
    "; a machine without a single bad value\r\n"
    "[Machine]\r\nFamily=nt ; any case\r\n"
    "[PhysicalDrive0]\r\n"
    "Open=1\r\nGetVersion=1\r\nVersion=1\r\nRevision=0x01\r\nIDEDeviceMap=0\r\n"
    "Capabilities=0xFFFFFFFF\r\n"
    "ReadData=ok\r\nReadThresholds=FAIL\r\nReturnStatus=Error\r\nStatus=0xF4 0x2C\r\n"
    "OfflineCapability=0x5B\r\n"
    "Attr0=1 0x000F 100 100 6\r\nattr1=5 0xFAFD 100 100 36 0xFFFFFFFFFFFF\r\n"
    "Attr29=194 0x0022 36 45 0 0x2D0012001B ; temperature\r\n"
    "\r\n; comment lines and blank lines are no values\r\n \t \r\n"
    "[PhysicalDrive1]\r\nDataSector=" + std::string(1024, '0') + "\r\n"
    "ThresholdSector=" + std::string(1024, 'f') + "\r\n";

TEST_F(BadLines, CleanFilesGiveNone)
{
    EXPECT_EQ("", LogOf(kCleanNt));
    EXPECT_EQ("", LogOf("[Machine]\nFamily=9x\n"
                        "[smartvsd]\nOpen=1\nGetVersion=1\nVersion=1\nRevision=0\n"
                        "IDEDeviceMap=0x27\nCapabilities=0x05\n"
                        "[Position0]\nReadData=ok\nReadThresholds=ok\nReturnStatus=ok\n"
                        "Status=0x4F 0xC2\nOfflineCapability=0x1B\nAttr0=1 0x100B 100 100 51\n"
                        "DataSector=" + std::string(1024, 'A') + "\n"
                        "ThresholdSector=" + std::string(1024, 'a') + "\n"
                        "[Position3]\nAttr5=197 0x0032 200 200 0\n"));
    EXPECT_EQ("", LogOf(""));
    EXPECT_EQ("", LogOf("[PhysicalDrive0]\n"));
    EXPECT_EQ("", LogOf("[PhysicalDrive0]\nVersion=2\n \t "));
}

TEST_F(BadLines, NameEachKindOfUnusableValue)
{
    const std::string longValue(3000, '0');
    const struct {
        const char *what;
        std::string text;
        std::string log;
    } cases[] = {
        {"bad numbers",
         "[PhysicalDrive0]\nVersion=abc\nRevision=-1\nOpen=\nGetVersion=5;five\nIDEDeviceMap=1 2\n",
         "bad [PhysicalDrive0] Version=abc: not a number\r\n"
         "bad [PhysicalDrive0] Revision=-1: not a number\r\n"
         "bad [PhysicalDrive0] Open=: not a number\r\n"
         "bad [PhysicalDrive0] GetVersion=5;five: not a number\r\n"
         "bad [PhysicalDrive0] IDEDeviceMap=1 2: not a number\r\n"},
        {"numbers out of range",
         "[PhysicalDrive0]\nRevision=256\nCapabilities=0x100000000\nOfflineCapability=0x100\n",
         "bad [PhysicalDrive0] Revision=256: above 255\r\n"
         "bad [PhysicalDrive0] Capabilities=0x100000000: above 0xFFFFFFFF\r\n"
         "bad [PhysicalDrive0] OfflineCapability=0x100: above 255\r\n"},
        {"Attr fields",
         "[PhysicalDrive0]\nAttr0=5 0x10000 100 100 36\nAttr1=5 0x33 256 100 36\n"
         "Attr2=256 0x33 100 100 36\nAttr3=5 0x33 100 256 36\nAttr4=5 0x33 100 100 256\n"
         "Attr5=5 0x33 100 100 36 0x1000000000000\nAttr6=5 0x33 100\nAttr7=1 2 3 4 5 6 7\n"
         "Attr8=5 0x33 x 100 36\n",
         "bad [PhysicalDrive0] Attr0=5 0x10000 100 100 36: FLAGS above 0xFFFF\r\n"
         "bad [PhysicalDrive0] Attr1=5 0x33 256 100 36: VALUE above 255\r\n"
         "bad [PhysicalDrive0] Attr2=256 0x33 100 100 36: ID above 255\r\n"
         "bad [PhysicalDrive0] Attr3=5 0x33 100 256 36: WORST above 255\r\n"
         "bad [PhysicalDrive0] Attr4=5 0x33 100 100 256: THRESHOLD above 255\r\n"
         "bad [PhysicalDrive0] Attr5=5 0x33 100 100 36 0x1000000000000: RAW above 0xFFFFFFFFFFFF\r\n"
         "bad [PhysicalDrive0] Attr6=5 0x33 100: not five or six numbers\r\n"
         "bad [PhysicalDrive0] Attr7=1 2 3 4 5 6 7: not five or six numbers\r\n"
         "bad [PhysicalDrive0] Attr8=5 0x33 x 100 36: VALUE not a number\r\n"},
        {"Status",
         "[PhysicalDrive0]\nStatus=0x4F\n[PhysicalDrive1]\nStatus=0x4F 0x100\n",
         "bad [PhysicalDrive0] Status=0x4F: not two numbers\r\n"
         "bad [PhysicalDrive1] Status=0x4F 0x100: bCylHighReg above 255\r\n"},
        {"unknown words",
         "[Machine]\nFamily=OS2\n[PhysicalDrive0]\nReadData=maybe\nReturnStatus=\n"
         "ReadDataAgain=error data\n",
         "bad [Machine] Family=OS2: not NT or 9x\r\n"
         "bad [PhysicalDrive0] ReadData=maybe: not ok, fail, error or errordata\r\n"
         "bad [PhysicalDrive0] ReturnStatus=: not ok, fail, error or errordata\r\n"
         "bad [PhysicalDrive0] ReadDataAgain=error data: not ok, fail, error or errordata\r\n"},
        {"sectors",
         "[PhysicalDrive0]\nDataSector=00ff\nThresholdSector=" + std::string(1023, '0') + "g\n"
         "[PhysicalDrive1]\nDataSector=" + longValue + "\n",
         "bad [PhysicalDrive0] DataSector=00ff: 4 characters, not 1024 hex digits\r\n"
         "bad [PhysicalDrive0] ThresholdSector=" + std::string(256, '0') +
             "...: character 1024 is not a hex digit\r\n"
         "bad [PhysicalDrive1] DataSector=" + std::string(256, '0') +
             "...: longer than 1024 characters\r\n"},
        {"the sector of the later data reads",
         "[PhysicalDrive0]\nDataSectorAgain=00ff\n",
         "bad [PhysicalDrive0] DataSectorAgain=00ff: 4 characters, not 1024 hex digits\r\n"},
        {"unknown keys and lines",
         "[PhysicalDrive0]\nColour=blue\nAttr30=1 1 1 1 1\nAttr00=1 1 1 1 1\nVersion 3\n=5\n"
         "[Machine]\nVersion=1\n",
         "bad [PhysicalDrive0] Colour=blue: not a key of this section\r\n"
         "bad [PhysicalDrive0] Attr30=1 1 1 1 1: not a key of this section\r\n"
         "bad [PhysicalDrive0] Attr00=1 1 1 1 1: not a key of this section\r\n"
         "bad [PhysicalDrive0] Version 3=: not a key=value line\r\n"
         "bad [PhysicalDrive0] =5: not a key of this section\r\n"
         "bad [Machine] Version=1: not a key of this section\r\n"},
        {"repeated keys and sections",
         "[PhysicalDrive0]\nVersion=2\nVERSION=3\nAttr0=1 2 3 4 5\nattr0=x\n"
         "[PhysicalDrive1]\n[physicaldrive0]\nVersion=4\nColour=red\n",
         "bad [PhysicalDrive0] VERSION=3: repeated key: the first one counts\r\n"
         "bad [PhysicalDrive0] attr0=x: repeated key: the first one counts\r\n"
         "bad [physicaldrive0] Version=4: repeated section: the first one counts\r\n"
         "bad [physicaldrive0] Colour=red: repeated section: the first one counts\r\n"},
        {"keys of the other 9x section",
         "[Machine]\nFamily=9x\n[smartvsd]\nIDEDeviceMap=0x01\nReadData=fail\nAttr0=1 1 1 1 1\n"
         "[Position0]\nVersion=2\nStatus=0x4F 0xC2\n",
         "bad [smartvsd] ReadData=fail: not a key of this section\r\n"
         "bad [smartvsd] Attr0=1 1 1 1 1: not a key of this section\r\n"
         "bad [Position0] Version=2: not a key of this section\r\n"},
        {"9x: every position, whether the device map shows it or not",
         "[Machine]\nFamily=9x\n[smartvsd]\nIDEDeviceMap=0x01\n[Position3]\nReadData=x\n",
         "bad [Position3] ReadData=x: not ok, fail, error or errordata\r\n"},
        {"sections the driver does not read: 9x, each header once, its lines not judged",
         "[Machine]\nFamily=9x\n[PhysicalDrive0]\nVersion=x\n[Position4]\nVersion=x\n"
         "[Other]\nVersion=x\n[other]\n",
         "bad [PhysicalDrive0] =: section not read on the 9x family\r\n"
         "bad [Position4] =: section not read on the 9x family\r\n"
         "bad [Other] =: section not read on the 9x family\r\n"
         "bad [other] =: section not read on the 9x family\r\n"},
        {"sections the driver does not read: NT; lines above the first section are not read",
         "Version=x\n[smartvsd]\nReadData=x\n[Position0]\nVersion=x\n[PhysicalDrive01]\n"
         "Version=x\n[PhysicalDrve1]\n[PhysicalDrive 1]\nVersion=x\n[]\n"
         "[PhysicalDrive0]\n",
         "bad [smartvsd] =: section not read on the NT family\r\n"
         "bad [Position0] =: section not read on the NT family\r\n"
         "bad [PhysicalDrive01] =: section not read on the NT family\r\n"
         "bad [PhysicalDrve1] =: section not read on the NT family\r\n"
         "bad [PhysicalDrive 1] =: section not read on the NT family\r\n"
         "bad [] =: section not read on the NT family\r\n"},
        {"NT: drives above a missing number are never surveyed, each named once",
         "[PhysicalDrive0]\n[PhysicalDrive2]\nVersion=x\n[PhysicalDrive12]\nRevision=256\n"
         "[physicaldrive2]\n",
         "bad [PhysicalDrive2] =: not surveyed: [PhysicalDrive1] is missing\r\n"
         "bad [PhysicalDrive2] Version=x: not a number\r\n"
         "bad [PhysicalDrive12] =: not surveyed: [PhysicalDrive1] is missing\r\n"
         "bad [PhysicalDrive12] Revision=256: above 255\r\n"},
        {"NT: no drive 0, so no drive at all is surveyed",
         "[PhysicalDrive1]\n",
         "bad [PhysicalDrive1] =: not surveyed: [PhysicalDrive0] is missing\r\n"},
        {"NT: the survey also stops at a drive that cannot be opened",
         "[PhysicalDrive0]\nOpen=0\n[PhysicalDrive1]\n[Machine]\n",
         "bad [PhysicalDrive1] =: not surveyed: [PhysicalDrive0] has Open=0\r\n"},
        {"9x: positions are not a survey order",
         "[Machine]\nFamily=9x\n[smartvsd]\n[Position2]\n",
         ""},
        {"shown as written, control characters as ?",
         "[ physicaldrive0 ]\n  VERSION \t= \x01x\x7F ; comment\n",
         "bad [physicaldrive0] VERSION=?x?: not a number\r\n"},
        {"long keys are cut",
         "[PhysicalDrive0]\n" + std::string(100, 'K') + "=v\n",
         "bad [PhysicalDrive0] " + std::string(64, 'K') + "...=v: not a key of this section\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.log, LogOf(c.text));
    }
}

TEST_F(BadLines, AreWrittenOncePerFileBeforeTheCallsLine)
{
    const std::string badFile = "[PhysicalDrive0]\nVersion=abc\n";
    const char badLine[] = "bad [PhysicalDrive0] Version=abc: not a number\r\n";
    const std::string openLine =
        "open \\\\.\\PhysicalDrive0 access=0xc0000000 share=0x3 disposition=3 -> ok\r\n";
    const std::string closeLine = "close \\\\.\\PhysicalDrive0\r\n";

    // Read without a log: nothing is named yet.
    ASSERT_TRUE(WriteDriveSet(badFile));
    ReadTheDriveSet();

    // The first read with a log names the value; later reads do not, even
    // after the file has changed.
    UseLog();
    HANDLE device = Open("\\\\.\\PhysicalDrive0");
    ASSERT_NE(INVALID_HANDLE_VALUE, device);
    const IoResult version = Version(device);
    EXPECT_TRUE(version.ok);
    EXPECT_EQ(1, version.out[0]) << "the key acts as if missing";
    ASSERT_TRUE(WriteDriveSet(badFile + "Revision=abc\n"));
    EXPECT_TRUE(Close(device));
    EXPECT_EQ(std::string(badLine) + openLine + "ioctl \\\\.\\PhysicalDrive0 0x74080 in=0 out=24 -> ok\r\n" +
                  closeLine,
              ReadWholeFile(logPath_));

    // The same path in other case is the same file; another path is not.
    DeleteFileA(logPath_.c_str());
    std::string upper = drivesPath_;
    for (char &ch : upper)
        ch = (char)toupper((unsigned char)ch);
    SetEnvironmentVariableA("TALVIDRA_DRIVES", upper.c_str());
    ReadTheDriveSet();
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(logPath_.c_str()));
    const std::string other = drivesPath_ + ".other.ini";
    ASSERT_TRUE(testhost::WriteWholeFile(other, badFile));
    SetEnvironmentVariableA("TALVIDRA_DRIVES", other.c_str());
    ReadTheDriveSet();
    ReadTheDriveSet();
    EXPECT_EQ(badLine, ReadWholeFile(logPath_));
    DeleteFileA(other.c_str());
}

} // namespace
