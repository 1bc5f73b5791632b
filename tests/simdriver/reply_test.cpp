// What the simulated drives answer: the version block from the device keys,
// the two sectors from Attr, OfflineCapability or whole hex sectors, the
// status registers, and the three failure modes of each command.
#include "sim_fixture.h"

#include <stdio.h>
#include <string.h>

namespace {

const uint8_t *Sector(const IoResult &reply)
{
    return reply.out.data() + offsetof(SENDCMDOUTPARAMS, bBuffer);
}

uint32_t Word(const IoResult &reply, size_t offset)
{
    uint32_t value;
    memcpy(&value, reply.out.data() + offset, sizeof value);
    return value;
}

std::string HexOf(const uint8_t *bytes, size_t count, bool upper)
{
    std::string hex;
    char pair[3];
    for (size_t i = 0; i < count; ++i) {
        snprintf(pair, sizeof pair, upper ? "%02X" : "%02x", bytes[i]);
        hex += pair;
    }
    return hex;
}

TEST_F(SimDriverTest, VersionReplyCarriesTheDeviceKeys)
{
    const struct {
        const char *keys;
        uint8_t version, revision, map;
        uint32_t capabilities;
    } cases[] = {
        {"", 1, 1, 0x00, 0x07},
        {"Version=2\nRevision=0x10\nIDEDeviceMap=0x5F\nCapabilities=0x80000003\n", 2, 16, 0x5F,
         0x80000003},
        {"Version=255\nRevision=0\nIDEDeviceMap=255\nCapabilities=4294967295\n", 255, 0, 0xFF,
         0xFFFFFFFF},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        ASSERT_TRUE(WriteDriveSet(std::string("[PhysicalDrive0]\n") + c.keys));
        HANDLE device = Open("\\\\.\\PhysicalDrive0");
        ASSERT_NE(INVALID_HANDLE_VALUE, device);
        const IoResult reply = Version(device);
        ASSERT_TRUE(reply.ok);
        EXPECT_EQ(24u, reply.returned);
        GETVERSIONINPARAMS version;
        memcpy(&version, reply.out.data(), sizeof version);
        EXPECT_EQ(c.version, version.bVersion);
        EXPECT_EQ(c.revision, version.bRevision);
        EXPECT_EQ(0, version.bReserved);
        EXPECT_EQ(c.map, version.bIDEDeviceMap);
        EXPECT_EQ(c.capabilities, version.fCapabilities);
        for (uint32_t word : version.dwReserved)
            EXPECT_EQ(0u, word);
        EXPECT_TRUE(Close(device));
    }
}

TEST_F(SimDriverTest, GetVersionZeroRefusesTheVersionOnly)
{
    ASSERT_TRUE(WriteDriveSet("[PhysicalDrive0]\nGetVersion=0\nAttr0=9 0x32 98 97 0\n"));
    HANDLE device = Open("\\\\.\\PhysicalDrive0");
    ASSERT_NE(INVALID_HANDLE_VALUE, device);
    const IoResult version = Version(device);
    EXPECT_FALSE(version.ok);
    EXPECT_EQ((DWORD)ERROR_INVALID_FUNCTION, version.error);
    EXPECT_EQ(0u, version.returned);
    const IoResult data = Command(device, SMART_READ_DATA, 0, 0);
    EXPECT_TRUE(data.ok);
    EXPECT_EQ(9, Sector(data)[2]);
}

TEST_F(SimDriverTest, SectorsAreBuiltFromAttrAndOfflineCapability)
{
    ASSERT_TRUE(WriteDriveSet("[PhysicalDrive0]\n"
                              "Attr0=5 0x0033 100 99 36\n"
                              "Attr2=194 0x0022 40 30 0 0x2D00120028\n"
                              "Attr29=0xC7 0x100B 200 199 0xFF 17\n"
                              "Attr30=1 1 1 1 1\n"
                              "OfflineCapability=0x5B\n"));
    HANDLE device = Open("\\\\.\\PhysicalDrive0");
    ASSERT_NE(INVALID_HANDLE_VALUE, device);

    uint8_t data[512] = {0};
    uint8_t limits[512] = {0};
    const struct {
        int slot;
        uint8_t id;
        uint16_t flags;
        uint8_t value, worst, threshold;
        uint64_t raw;
    } slots[] = {{0, 5, 0x0033, 100, 99, 36, 0},
                 {2, 194, 0x0022, 40, 30, 0, 0x2D00120028},
                 {29, 0xC7, 0x100B, 200, 199, 0xFF, 17}};
    for (const auto &s : slots) {
        uint8_t *entry = data + 2 + 12 * s.slot;
        entry[0] = s.id;
        entry[1] = (uint8_t)s.flags;
        entry[2] = (uint8_t)(s.flags >> 8);
        entry[3] = s.value;
        entry[4] = s.worst;
        for (int i = 0; i < 6; ++i)
            entry[5 + i] = (uint8_t)(s.raw >> (8 * i));
        limits[2 + 12 * s.slot] = s.id;
        limits[3 + 12 * s.slot] = s.threshold;
    }
    data[367] = 0x5B;

    const IoResult dataReply = Command(device, SMART_READ_DATA, 0, 0);
    ASSERT_TRUE(dataReply.ok);
    EXPECT_EQ(528u, dataReply.returned);
    EXPECT_EQ(512u, Word(dataReply, 0));
    EXPECT_EQ(0, dataReply.out[4]) << "bDriverError";
    EXPECT_EQ(HexOf(data, 512, false), HexOf(Sector(dataReply), 512, false));

    const IoResult limitReply = Command(device, SMART_READ_THRESHOLDS, 0, 0);
    ASSERT_TRUE(limitReply.ok);
    EXPECT_EQ(528u, limitReply.returned);
    EXPECT_EQ(0, limitReply.out[4]) << "bDriverError";
    EXPECT_EQ(HexOf(limits, 512, false), HexOf(Sector(limitReply), 512, false));
}

TEST_F(SimDriverTest, WholeSectorsReplaceTheAttrKeysOnlyWhenWellFormed)
{
    uint8_t pattern[512];
    for (int i = 0; i < 512; ++i)
        pattern[i] = (uint8_t)(i * 7 + 3);
    const std::string lower = HexOf(pattern, 512, false);
    std::string notHex = lower;
    notHex[700] = 'g';

    uint8_t fromAttr[512] = {0};
    fromAttr[2] = 12;
    fromAttr[3] = 0x32;
    fromAttr[5] = 90;
    fromAttr[6] = 80;
    fromAttr[367] = 0x11;
    uint8_t limitsFromAttr[512] = {0};
    limitsFromAttr[2] = 12;
    limitsFromAttr[3] = 20;

    const struct {
        const char *what;
        std::string sector;
        bool used;
    } cases[] = {
        {"lower case", lower, true},
        {"upper case", HexOf(pattern, 512, true), true},
        {"one digit short", lower.substr(0, 1023), false},
        {"one byte short", lower.substr(0, 1022), false},
        {"one digit more", lower + "0", false},
        {"one byte more", lower + "00", false},
        {"not hex", notHex, false},
        {"spaced", lower.substr(0, 512) + " " + lower.substr(512), false},
        {"far too long", lower + lower, false},
        {"empty", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const char *key : {"DataSector", "ThresholdSector"}) {
            SCOPED_TRACE(key);
            const bool data = key[0] == 'D';
            ASSERT_TRUE(WriteDriveSet(std::string("[PhysicalDrive0]\nAttr0=12 0x32 90 80 20\nOfflineCapability=0x11\n") +
                                      key + "=" + c.sector + "\n"));
            HANDLE device = Open("\\\\.\\PhysicalDrive0");
            ASSERT_NE(INVALID_HANDLE_VALUE, device);
            const IoResult withKey = Command(device, data ? SMART_READ_DATA : SMART_READ_THRESHOLDS, 0, 0);
            const IoResult other = Command(device, data ? SMART_READ_THRESHOLDS : SMART_READ_DATA, 0, 0);
            ASSERT_TRUE(withKey.ok);
            ASSERT_TRUE(other.ok);
            const uint8_t *expected = c.used ? pattern : (data ? fromAttr : limitsFromAttr);
            EXPECT_EQ(HexOf(expected, 512, false), HexOf(Sector(withKey), 512, false));
            // The other sector still comes from the Attr keys.
            EXPECT_EQ(HexOf(data ? limitsFromAttr : fromAttr, 512, false),
                      HexOf(Sector(other), 512, false));
            EXPECT_TRUE(Close(device));
        }
    }
}

TEST_F(SimDriverTest, ReturnStatusRepliesWithTheStatusRegisters)
{
    const struct {
        const char *status; // NULL: no Status key
        uint8_t low, high;
    } cases[] = {
        {NULL, 0x4F, 0xC2},         {"0xF4 0x2C", 0xF4, 0x2C},  {"244\t44", 0xF4, 0x2C},
        {"0 0", 0x00, 0x00},        {"0xF4", 0x4F, 0xC2},       {"0xF4 0x2C 0", 0x4F, 0xC2},
        {"0x100 0x2C", 0x4F, 0xC2}, {"0xF4,0x2C", 0x4F, 0xC2},  {"", 0x4F, 0xC2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status ? c.status : "(no key)");
        ASSERT_TRUE(WriteDriveSet(std::string("[Machine]\nFamily=9x\n[smartvsd]\nIDEDeviceMap=0x08\n[Position3]\n") +
                                  (c.status ? std::string("Status=") + c.status + "\n" : "")));
        HANDLE device = Open("\\\\.\\smartvsd");
        ASSERT_NE(INVALID_HANDLE_VALUE, device);
        const IoResult reply = Command(device, SMART_RETURN_STATUS, 3, 0xB0);
        ASSERT_TRUE(reply.ok);
        EXPECT_EQ(24u, reply.returned);
        EXPECT_EQ(0, reply.out[4]) << "bDriverError";
        SENDCMDOUTREGS regs;
        memcpy(&regs, reply.out.data(), sizeof regs);
        EXPECT_EQ(c.low, regs.irDriveRegs.bCylLowReg);
        EXPECT_EQ(c.high, regs.irDriveRegs.bCylHighReg);
        EXPECT_TRUE(Close(device));
    }
}

// Each of the three drive keys governs its own command only.
struct ModeCase {
    const char *key;
    uint8_t feature;
};

void PrintTo(const ModeCase &c, std::ostream *out) { *out << c.key; }

class FailureModes : public SimDriverTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(FailureModes, EachModeAnswersItsOwnCommand)
{
    const ModeCase &target = GetParam();
    const ModeCase all[] = {
        {"ReadData", SMART_READ_DATA},
        {"ReadThresholds", SMART_READ_THRESHOLDS},
        {"ReturnStatus", SMART_RETURN_STATUS},
    };
    for (bool ninex : {false, true}) {
        for (const char *mode : {"ok", "fail", "error", "ERROR", "errordata", "ErrorData", "bogus"}) {
            SCOPED_TRACE(testing::Message() << (ninex ? "9x " : "NT ") << target.key << "=" << mode);
            const std::string driveKeys = std::string("Attr0=5 3 100 100 36\nStatus=0xF4 0x2C\n") +
                                          target.key + "=" + mode + "\n";
            if (ninex) {
                ASSERT_TRUE(WriteDriveSet("[Machine]\nFamily=9x\n[smartvsd]\nIDEDeviceMap=0x02\n[Position1]\n" +
                                          driveKeys));
            } else {
                ASSERT_TRUE(WriteDriveSet("[PhysicalDrive0]\n" + driveKeys));
            }
            HANDLE device = Open(ninex ? "\\\\.\\smartvsd" : "\\\\.\\PhysicalDrive0");
            ASSERT_NE(INVALID_HANDLE_VALUE, device);
            const std::string chosen = mode;
            for (const ModeCase &command : all) {
                SCOPED_TRACE(command.key);
                const IoResult reply = ninex ? Command(device, command.feature, 1, 0xB0)
                                             : Command(device, command.feature, 0, 0);
                const bool affected = command.feature == target.feature;
                const size_t dataLength = command.feature == SMART_RETURN_STATUS ? 8 : 512;
                if (affected && chosen == "fail") {
                    EXPECT_FALSE(reply.ok);
                    EXPECT_EQ((DWORD)ERROR_IO_DEVICE, reply.error);
                    EXPECT_EQ(0u, reply.returned);
                } else if (affected && (chosen == "error" || chosen == "ERROR")) {
                    ASSERT_TRUE(reply.ok);
                    EXPECT_EQ(1, reply.out[4]) << "bDriverError";
                    for (size_t i = 0; i < dataLength; ++i)
                        ASSERT_EQ(0, reply.out[16 + i]) << "data byte " << i;
                } else {
                    ASSERT_TRUE(reply.ok);
                    const bool withData = affected && (chosen == "errordata" || chosen == "ErrorData");
                    EXPECT_EQ(withData ? 1 : 0, reply.out[4]) << "bDriverError";
                    EXPECT_EQ(withData ? 0x04 : 0, reply.out[5]) << "bIDEError";
                    EXPECT_EQ(16 + dataLength, reply.returned);
                    // The drive's own data: attribute 5 / threshold 36 / F4 2C.
                    const uint8_t first = reply.out[16 + (command.feature == SMART_RETURN_STATUS ? 3 : 2)];
                    EXPECT_EQ(command.feature == SMART_RETURN_STATUS ? 0xF4 : 5, first);
                    if (command.feature == SMART_READ_THRESHOLDS) {
                        EXPECT_EQ(36, reply.out[16 + 3]);
                    }
                }
            }
            EXPECT_TRUE(Close(device));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeCommands, FailureModes,
                         testing::Values(ModeCase{"ReadData", SMART_READ_DATA},
                                         ModeCase{"ReadThresholds", SMART_READ_THRESHOLDS},
                                         ModeCase{"ReturnStatus", SMART_RETURN_STATUS}),
                         [](const testing::TestParamInfo<ModeCase> &info) {
                             return std::string(info.param.key);
                         });

// The second and every later SMART READ DATA of a drive on one open device
// gets ReadDataAgain and DataSectorAgain; each defaults to the first's.
TEST_F(SimDriverTest, LaterDataReadsOnAnOpenDeviceTakeTheirOwnKeys)
{
    uint8_t later[512];
    for (int i = 0; i < 512; ++i)
        later[i] = (uint8_t)(i * 5 + 1);
    const std::string laterHex = HexOf(later, 512, true);
    uint8_t first[512] = {0};
    first[2] = 5;
    first[5] = 100; // value
    first[6] = 100; // worst
    const struct {
        const char *keys;
        bool againOk;
        uint8_t againError;   /* bDriverError of the later reads */
        const uint8_t *again; /* their data; null: all zero */
    } cases[] = {
        {"", true, 0, first},
        {"ReadDataAgain=fail\n", false, 0, nullptr},
        {"ReadDataAgain=error\n", true, 1, nullptr},
        {"ReadDataAgain=errordata\n", true, 1, first},
        {"DataSectorAgain=LATER\n", true, 0, later},
        {"ReadDataAgain=errordata\nDataSectorAgain=LATER\n", true, 1, later},
        {"DataSectorAgain=0102\n", true, 0, first},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        std::string keys = c.keys;
        const size_t at = keys.find("LATER");
        if (at != std::string::npos)
            keys.replace(at, 5, laterHex);
        ASSERT_TRUE(WriteDriveSet("[PhysicalDrive0]\nAttr0=5 0 100 100 36\n" + keys));
        for (int open = 0; open < 2; ++open) {
            SCOPED_TRACE(open == 0 ? "first open" : "opened again");
            HANDLE device = Open("\\\\.\\PhysicalDrive0");
            ASSERT_NE(INVALID_HANDLE_VALUE, device);
            // A refused request (another drive's number) reaches no drive.
            EXPECT_FALSE(Command(device, SMART_READ_DATA, 1, 0).ok);
            const IoResult one = Command(device, SMART_READ_DATA, 0, 0);
            ASSERT_TRUE(one.ok);
            EXPECT_EQ(0, one.out[4]);
            EXPECT_EQ(HexOf(first, 512, false), HexOf(Sector(one), 512, false));
            EXPECT_TRUE(Command(device, SMART_READ_THRESHOLDS, 0, 0).ok);
            for (int read = 2; read <= 3; ++read) {
                SCOPED_TRACE(read);
                const IoResult again = Command(device, SMART_READ_DATA, 0, 0);
                ASSERT_EQ(c.againOk, (bool)again.ok);
                if (!c.againOk) {
                    EXPECT_EQ((DWORD)ERROR_IO_DEVICE, again.error);
                    continue;
                }
                EXPECT_EQ(c.againError, again.out[4]);
                const uint8_t zero[512] = {0};
                EXPECT_EQ(HexOf(c.again ? c.again : zero, 512, false),
                          HexOf(Sector(again), 512, false));
            }
            EXPECT_TRUE(Close(device));
        }
    }
}

TEST_F(SimDriverTest, NinexPositionsCountTheirDataReadsApart)
{
    ASSERT_TRUE(WriteDriveSet("[Machine]\nFamily=9x\n[smartvsd]\nIDEDeviceMap=0x05\n"
                              "[Position0]\nAttr0=10 0 100 100 10\nReadDataAgain=fail\n"
                              "[Position2]\nAttr0=12 0 100 100 12\nReadDataAgain=fail\n"));
    HANDLE device = Open("\\\\.\\smartvsd");
    ASSERT_NE(INVALID_HANDLE_VALUE, device);
    EXPECT_TRUE(Command(device, SMART_READ_DATA, 0, 0xA0).ok);
    const IoResult otherFirst = Command(device, SMART_READ_DATA, 2, 0xA0);
    ASSERT_TRUE(otherFirst.ok) << "position 0's read is not position 2's";
    EXPECT_EQ(12, Sector(otherFirst)[2]);
    EXPECT_FALSE(Command(device, SMART_READ_DATA, 0, 0xA0).ok);
    EXPECT_FALSE(Command(device, SMART_READ_DATA, 2, 0xA0).ok);
}

TEST_F(SimDriverTest, NinexDrivesAreDescribedByTheirPositions)
{
    ASSERT_TRUE(WriteDriveSet("[Machine]\nFamily=9x\n"
                              "[smartvsd]\nIDEDeviceMap=0x07\nReadData=fail\nAttr0=1 0 1 1 1\n"
                              "[Position0]\nAttr0=10 0 100 100 10\n"
                              "[Position2]\nAttr0=12 0 100 100 12\nStatus=0xF4 0x2C\n"));
    HANDLE device = Open("\\\\.\\smartvsd");
    ASSERT_NE(INVALID_HANDLE_VALUE, device);
    const struct {
        uint8_t position, driveHead, id;
    } cases[] = {{0, 0xA0, 10}, {1, 0xB0, 0}, {2, 0xA0, 12}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.position);
        const IoResult data = Command(device, SMART_READ_DATA, c.position, c.driveHead);
        ASSERT_TRUE(data.ok) << "drive keys in [smartvsd] must not count";
        EXPECT_EQ(c.id, Sector(data)[2]);
        const IoResult status = Command(device, SMART_RETURN_STATUS, c.position, c.driveHead);
        ASSERT_TRUE(status.ok);
        EXPECT_EQ(c.position == 2 ? 0xF4 : 0x4F, status.out[16 + 3]);
    }
}

} // namespace
