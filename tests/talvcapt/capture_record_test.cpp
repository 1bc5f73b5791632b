/* capture_record_test.cpp - the capture's record of the survey's calls and
 * the drive-set text written from it, held against the simulated driver's
 * own reading of that text: fed the calls of a survey (opens, the version
 * request and each drive's four SMART commands, in the module's order, with
 * replies as a driver leaves them), the text must make the simulated driver
 * answer the same requests with what the survey read -- every call's
 * result, the driver's error byte and the data -- for every combination of
 * answers, on both families; and it must hold no value the driver cannot
 * use. The console lines and the exact text of a small machine are checked
 * as well. */
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "capture_record.h"
#include "drive_set.h"
#include "drive_set_check.h"
#include "sim_calls.h"
#include "sim_errors.h"
#include "survey/smart_request.h"

namespace {

/* One command's answer as the fake driver gives it. */
struct Answer {
    bool sent;
    bool ok;
    uint8_t driverError; /* the reply's bDriverError */
    int seed;            /* 0: the reply holds no data; else its data's pattern */
};

const Answer kNotSent = {false, false, 0, 0};

Answer Ok(int seed) { return Answer{true, true, 0, seed}; }
Answer Fail() { return Answer{true, false, 0, 0}; }
Answer DriverError(int seed) { return Answer{true, true, 1, seed}; }

struct DriveAnswers {
    Answer data, status, thresholds, dataAgain;
};

struct Device {
    uint32_t openError; /* 0: opens */
    bool versionOk;
    GETVERSIONINPARAMS version;
    std::vector<DriveAnswers> drives; /* NT: one; 9x: per position of the map */
};

struct Machine {
    bool nt;
    std::vector<Device> devices;
};

void FillSector(uint8_t *sector, int seed)
{
    for (int i = 0; i < SMART_SECTOR_SIZE; ++i)
        sector[i] = seed ? (uint8_t)(seed * 31 + i * 7 + (i >> 5)) : 0;
}

/* Status registers of a seed: 0 none, 1 healthy, 2 exceeded, others mixed. */
void StatusRegisters(int seed, uint8_t *low, uint8_t *high)
{
    const uint8_t lows[] = {0x00, 0x4F, 0xF4};
    const uint8_t highs[] = {0x00, 0xC2, 0x2C};
    *low = seed < 3 ? lows[seed] : (uint8_t)(seed * 5);
    *high = seed < 3 ? highs[seed] : (uint8_t)(seed * 11);
}

std::string DeviceName(const Machine &machine, size_t index)
{
    return machine.nt ? "\\\\.\\PhysicalDrive" + std::to_string(index) : "\\\\.\\smartvsd";
}

/* The drive numbers of a device: NT the device's, 9x the ATA positions. */
std::vector<int> DriveNumbers(const Machine &machine, size_t index, const Device &device)
{
    std::vector<int> numbers;
    if (machine.nt) {
        numbers.push_back((int)index);
        return numbers;
    }
    for (int position = 0; position < 4; ++position)
        if (IsAtaPosition(device.version.bIDEDeviceMap, position))
            numbers.push_back(position);
    return numbers;
}

/* The reply a driver leaves for an answer; a failed call leaves garbage. */
std::vector<uint8_t> Reply(const Answer &answer, uint8_t feature)
{
    const bool status = feature == SMART_RETURN_STATUS;
    std::vector<uint8_t> out(status ? sizeof(SENDCMDOUTREGS) : sizeof(SENDCMDOUTPARAMS), 0xCC);
    if (!answer.ok)
        return out;
    std::fill(out.begin(), out.end(), 0);
    out[0] = status ? 8 : 0;
    out[1] = status ? 0 : 2;
    out[4] = answer.driverError;
    out[5] = answer.driverError ? 0x04 : 0;
    if (status)
        StatusRegisters(answer.seed, &out[16 + 3], &out[16 + 4]);
    else
        FillSector(&out[16], answer.seed);
    return out;
}

struct Feed {
    const char *command;
    uint8_t feature;
    const Answer DriveAnswers::*answer;
};

/* The survey's order: capabilities, status, thresholds, attributes. */
const Feed kCommands[] = {
    {"data", SMART_READ_DATA, &DriveAnswers::data},
    {"status", SMART_RETURN_STATUS, &DriveAnswers::status},
    {"thresholds", SMART_READ_THRESHOLDS, &DriveAnswers::thresholds},
    {"data again", SMART_READ_DATA, &DriveAnswers::dataAgain},
};

/* As the survey fills it: the capability step's SMART READ DATA announces
 * the sector on both families, the attribute step's reads on 9x only. */
SENDCMDINPARAMS Request(const Machine &machine, uint8_t feature, int drive, bool again)
{
    uint32_t bufferSize = 0;
    if (feature == SMART_READ_DATA && !again)
        bufferSize = SMART_SECTOR_SIZE;
    else if (feature != SMART_RETURN_STATUS && !machine.nt)
        bufferSize = SMART_SECTOR_SIZE;
    SENDCMDINPARAMS request;
    BuildSmartRequest(&request, feature, machine.nt, drive, bufferSize);
    return request;
}

/* One drive command the survey sends, with the answer it gets. */
struct SentCommand {
    int drive;
    const Feed *feed;
    const Answer *answer;
    uint32_t controlCode;
    SENDCMDINPARAMS request;
};

/* The drive commands the survey sends the device, in order. */
std::vector<SentCommand> SurveyCommands(const Machine &machine, size_t index, const Device &device)
{
    std::vector<SentCommand> commands;
    const std::vector<int> numbers = DriveNumbers(machine, index, device);
    for (size_t d = 0; device.versionOk && d < numbers.size(); ++d) {
        for (const Feed &feed : kCommands) {
            const Answer &answer = device.drives[d].*feed.answer;
            if (!answer.sent)
                continue;
            const uint32_t code = feed.feature == SMART_RETURN_STATUS ? SMART_SEND_DRIVE_COMMAND
                                                                      : SMART_RCV_DRIVE_DATA;
            commands.push_back(SentCommand{numbers[d], &feed, &answer, code,
                                           Request(machine, feed.feature, numbers[d],
                                                   &feed == &kCommands[3])});
        }
    }
    return commands;
}

struct Captured {
    std::string file;
    std::vector<std::string> console;
    unsigned drives = 0;
};

void KeepText(void *context, const char *text, size_t length)
{
    static_cast<Captured *>(context)->file.append(text, length);
}

void KeepLine(void *context, const char *line)
{
    static_cast<Captured *>(context)->console.push_back(line);
}

/* The calls of the module's survey of the machine, into a record. */
Captured Capture(const Machine &machine)
{
    Captured captured;
    const CaptureSinks sinks = {&captured, KeepText, KeepLine};
    static CaptureRecord record;
    CaptureBegin(&record, &sinks, "9.8.7.6");
    CapturePlatform(&record, machine.nt ? 2 : 1);
    CapturePlatform(&record, machine.nt ? 1 : 2); /* the first answer counts */
    for (size_t index = 0; index < machine.devices.size(); ++index) {
        const Device &device = machine.devices[index];
        const uintptr_t handle = 0x1000 + 4 * index;
        CaptureOpen(&record, DeviceName(machine, index).c_str(), device.openError ? 0 : handle,
                    device.openError);
        if (device.openError)
            break;
        std::vector<uint8_t> version(sizeof(GETVERSIONINPARAMS), 0);
        memcpy(version.data(), &device.version, sizeof device.version);
        CaptureRequest(&record, handle, SMART_GET_VERSION, nullptr, 0, version.data(),
                       (uint32_t)version.size(), device.versionOk);
        /* A request on a handle that is not the device's is no part of it. */
        CaptureRequest(&record, handle + 1, SMART_GET_VERSION, nullptr, 0, version.data(),
                       (uint32_t)version.size(), false);
        for (const SentCommand &command : SurveyCommands(machine, index, device)) {
            const std::vector<uint8_t> out = Reply(*command.answer, command.feed->feature);
            CaptureRequest(&record, handle, command.controlCode,
                           (const uint8_t *)&command.request, SMART_REQUEST_LENGTH, out.data(),
                           (uint32_t)out.size(), command.answer->ok);
        }
        CaptureClose(&record, handle);
        if (!machine.nt)
            break;
    }
    CaptureEnd(&record);
    captured.drives = record.drivesWritten;
    return captured;
}

void NameBadValue(void *context, const SimBadValue *bad)
{
    static_cast<std::vector<std::string> *>(context)->push_back(
        std::string(bad->section, bad->sectionLength) + " " + std::string(bad->key, bad->keyLength) +
        "=" + std::string(bad->value, bad->valueLength) + ": " + bad->reason);
}

/* The simulated driver, playing the captured text, answers the survey's
 * requests as the machine did. */
::testing::AssertionResult ReplaysAsCaptured(const Machine &machine, const std::string &text)
{
    std::vector<std::string> bad;
    CheckDriveSet(text.data(), text.size(), NameBadValue, &bad);
    if (!bad.empty())
        return ::testing::AssertionFailure() << "a value the driver cannot use: " << bad[0];
    if ((LoadFamily(text.data(), text.size(), nullptr) == SIM_FAMILY_NT) != machine.nt)
        return ::testing::AssertionFailure() << "the family";
    for (size_t index = 0; index < machine.devices.size(); ++index) {
        const Device &device = machine.devices[index];
        const std::string name = DeviceName(machine, index);
        SimDeviceId id;
        const uint32_t opened = SimOpenDevice(text.data(), text.size(), name.c_str(), &id);
        const uint32_t expected = device.openError == 0 ? SIM_ERROR_SUCCESS
                                  : device.openError == SIM_ERROR_FILE_NOT_FOUND
                                      ? SIM_ERROR_FILE_NOT_FOUND
                                      : SIM_ERROR_ACCESS_DENIED;
        if (opened != expected)
            return ::testing::AssertionFailure() << name << " opens with " << opened;
        if (device.openError)
            break;
        SimDeviceReads reads = {};
        uint8_t out[sizeof(SENDCMDOUTPARAMS)];
        uint32_t returned = 0;
        const uint32_t version = SimIoControl(text.data(), text.size(), &id, &reads,
                                              SMART_GET_VERSION, nullptr, 0, out, 24, &returned);
        if ((version == SIM_ERROR_SUCCESS) != device.versionOk)
            return ::testing::AssertionFailure() << name << " version call gives " << version;
        if (device.versionOk && memcmp(out, &device.version, 8) != 0)
            return ::testing::AssertionFailure() << name << " version reply";
        for (const SentCommand &command : SurveyCommands(machine, index, device)) {
            const Answer &answer = *command.answer;
            const bool status = command.feed->feature == SMART_RETURN_STATUS;
            const uint32_t length = status ? sizeof(SENDCMDOUTREGS) : sizeof(SENDCMDOUTPARAMS);
            memset(out, 0, sizeof out);
            const uint32_t error = SimIoControl(
                text.data(), text.size(), &id, &reads, command.controlCode,
                (const uint8_t *)&command.request, SMART_REQUEST_LENGTH, out, length, &returned);
            ::testing::Message where;
            where << name << " drive " << command.drive << " " << command.feed->command << ": ";
            if ((error == SIM_ERROR_SUCCESS) != answer.ok)
                return ::testing::AssertionFailure() << where << "call gives " << error;
            if (!answer.ok)
                continue;
            if ((out[4] != 0) != (answer.driverError != 0))
                return ::testing::AssertionFailure() << where << "driver error " << (int)out[4];
            const std::vector<uint8_t> fed = Reply(answer, command.feed->feature);
            const bool same = status ? out[19] == fed[19] && out[20] == fed[20]
                                     : memcmp(out + 16, fed.data() + 16, SMART_SECTOR_SIZE) == 0;
            if (!same)
                return ::testing::AssertionFailure() << where << "the data differ";
        }
        if (!machine.nt)
            break;
    }
    return ::testing::AssertionSuccess();
}

GETVERSIONINPARAMS Version(uint8_t version, uint8_t revision, uint8_t map, uint32_t capabilities)
{
    GETVERSIONINPARAMS reply = {};
    reply.bVersion = version;
    reply.bRevision = revision;
    reply.bIDEDeviceMap = map;
    reply.fCapabilities = capabilities;
    return reply;
}

/* What the survey sends after the answers so far: the attribute step reads
 * the data sector only after thresholds without a driver error. */
DriveAnswers Survey(Answer data, Answer status, Answer thresholds, Answer dataAgain)
{
    if (!thresholds.ok || thresholds.driverError)
        dataAgain = kNotSent;
    return DriveAnswers{data, status, thresholds, dataAgain};
}

/* Every combination of the four answers: ok, fail, an empty driver error
 * and one with data; the second data read also the same as the first, or
 * other data. */
std::vector<DriveAnswers> EveryCombination()
{
    const Answer firsts[] = {Ok(3), Fail(), DriverError(0), DriverError(5)};
    const Answer statuses[] = {Ok(1), Ok(2), Ok(0), Ok(9), Fail(), DriverError(0), DriverError(1)};
    const Answer limits[] = {Ok(4), Fail(), DriverError(0), DriverError(6)};
    const Answer laters[] = {Ok(3), Ok(7), Fail(), DriverError(0), DriverError(5)};
    std::vector<DriveAnswers> all;
    for (const Answer &first : firsts)
        for (const Answer &status : statuses)
            for (const Answer &thresholds : limits)
                for (const Answer &later : laters)
                    all.push_back(Survey(first, status, thresholds, later));
    return all;
}

TEST(CaptureRecord, EveryCombinationOfAnswersReplaysOnNt)
{
    const std::vector<DriveAnswers> all = EveryCombination();
    for (size_t start = 0; start < all.size(); start += 8) {
        Machine machine{true, {}};
        for (size_t i = start; i < all.size() && i < start + 8; ++i)
            machine.devices.push_back(
                Device{0, true, Version(1, (uint8_t)i, 0, 0x07 + (uint32_t)i), {all[i]}});
        machine.devices.push_back(Device{SIM_ERROR_FILE_NOT_FOUND, false, {}, {}});
        SCOPED_TRACE(testing::Message() << "drives from " << start);
        const Captured captured = Capture(machine);
        EXPECT_TRUE(ReplaysAsCaptured(machine, captured.file)) << captured.file;
        EXPECT_EQ(machine.devices.size() - 1, captured.drives);
    }
}

TEST(CaptureRecord, EveryCombinationOfAnswersReplaysOn9x)
{
    const std::vector<DriveAnswers> all = EveryCombination();
    /* Positions 0, 2 and 3 are ATA drives, 1 an ATAPI device. */
    const uint8_t map = 0x0F | 0x20;
    for (size_t start = 0; start < all.size(); start += 3) {
        Device smartvsd{0, true, Version(1, 0, map, 0x05), {}};
        for (size_t i = start; i < start + 3; ++i)
            smartvsd.drives.push_back(all[i % all.size()]);
        const Machine machine{false, {smartvsd}};
        SCOPED_TRACE(testing::Message() << "drives from " << start);
        const Captured captured = Capture(machine);
        EXPECT_TRUE(ReplaysAsCaptured(machine, captured.file)) << captured.file;
        EXPECT_EQ(3u, captured.drives);
    }
}

TEST(CaptureRecord, DevicesThatDoNotAnswerReplay)
{
    const DriveAnswers healthy = Survey(Ok(1), Ok(1), Ok(2), Ok(1));
    const struct {
        const char *what;
        Machine machine;
        unsigned drives;
    } cases[] = {
        {"no drive", {true, {Device{SIM_ERROR_FILE_NOT_FOUND, false, {}, {}}}}, 0},
        {"no rights", {true, {Device{SIM_ERROR_ACCESS_DENIED, false, {}, {}}}}, 0},
        {"shared elsewhere", {true, {Device{32, false, {}, {}}}}, 0},
        {"a drive without SMART, then one with it, then no rights",
         {true,
          {Device{0, false, {}, {}}, Device{0, true, Version(1, 1, 0, 7), {healthy}},
           Device{SIM_ERROR_ACCESS_DENIED, false, {}, {}}}},
         1},
        {"9x without its driver", {false, {Device{SIM_ERROR_FILE_NOT_FOUND, false, {}, {}}}}, 0},
        {"9x, the driver refuses", {false, {Device{SIM_ERROR_ACCESS_DENIED, false, {}, {}}}}, 0},
        {"9x without SMART", {false, {Device{0, false, {}, {}}}}, 0},
        {"9x without ATA drives", {false, {Device{0, true, Version(1, 0, 0x33, 5), {}}}}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Captured captured = Capture(c.machine);
        EXPECT_TRUE(ReplaysAsCaptured(c.machine, captured.file)) << captured.file;
        EXPECT_EQ(c.drives, captured.drives);
    }
}

std::string Hex(int seed)
{
    static const char digits[] = "0123456789ABCDEF";
    uint8_t sector[SMART_SECTOR_SIZE];
    FillSector(sector, seed);
    std::string hex;
    for (uint8_t byte : sector) {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

TEST(CaptureRecord, WritesTheKeysOfEachAnswerInTheSurveysOrder)
{
    const Machine machine{
        true,
        {Device{0, true, Version(1, 2, 0x01, 0x07), {Survey(Ok(1), Ok(2), Ok(4), Ok(6))}},
         Device{0, true, Version(2, 0, 0x00, 0x80000003),
                {Survey(DriverError(0), DriverError(3), DriverError(5), kNotSent)}},
         Device{0, true, Version(1, 0, 0x00, 0x05), {Survey(Fail(), Fail(), Ok(8), Fail())}},
         Device{SIM_ERROR_ACCESS_DENIED, false, {}, {}}}};
    const Captured captured = Capture(machine);
    EXPECT_EQ("; Captured by TALVCAPT 9.8.7.6: what the SMART drive report module read from "
              "this machine's drives,\r\n"
              "; a drive set of its simulated SMART driver.\r\n"
              "[Machine]\r\nFamily=NT\r\n"
              "[PhysicalDrive0]\r\nVersion=1\r\nRevision=2\r\nIDEDeviceMap=0x01\r\n"
              "Capabilities=0x00000007\r\n"
              "ReadData=ok\r\nDataSector=" + Hex(1) + "\r\n"
              "ReturnStatus=ok\r\nStatus=0xF4 0x2C\r\n"
              "ReadThresholds=ok\r\nThresholdSector=" + Hex(4) + "\r\n"
              "DataSectorAgain=" + Hex(6) + "\r\n"
              "[PhysicalDrive1]\r\nVersion=2\r\nRevision=0\r\nIDEDeviceMap=0x00\r\n"
              "Capabilities=0x80000003\r\n"
              "ReadData=error\r\n"
              "ReturnStatus=errordata\r\nStatus=0x0F 0x21\r\n"
              "ReadThresholds=errordata\r\nThresholdSector=" + Hex(5) + "\r\n"
              "[PhysicalDrive2]\r\nVersion=1\r\nRevision=0\r\nIDEDeviceMap=0x00\r\n"
              "Capabilities=0x00000005\r\n"
              "ReadData=fail\r\n"
              "ReturnStatus=fail\r\n"
              "ReadThresholds=ok\r\nThresholdSector=" + Hex(8) + "\r\n"
              "; \\\\.\\PhysicalDrive3 does not open (error 5)\r\n"
              "[PhysicalDrive3]\r\nOpen=0\r\n",
              captured.file);
    const std::vector<std::string> console = {
        "Drive 0 (\\\\.\\PhysicalDrive0): SMART version 1.2, device map 0x01, capabilities "
        "0x00000007",
        "  READ DATA ok, RETURN STATUS ok 0xF4 0x2C, READ THRESHOLDS ok, READ DATA again ok",
        "Drive 1 (\\\\.\\PhysicalDrive1): SMART version 2.0, device map 0x00, capabilities "
        "0x80000003",
        "  READ DATA error, RETURN STATUS errordata 0x0F 0x21, READ THRESHOLDS errordata",
        "Drive 2 (\\\\.\\PhysicalDrive2): SMART version 1.0, device map 0x00, capabilities "
        "0x00000005",
        "  READ DATA fail, RETURN STATUS fail, READ THRESHOLDS ok, READ DATA again fail",
        "\\\\.\\PhysicalDrive3: does not open (error 5), recorded as Open=0",
        "  On Windows NT and later only an administrator may open the drives: run TALVCAPT as "
        "administrator.",
    };
    EXPECT_EQ(console, captured.console);
}

TEST(CaptureRecord, NinexDevicesAndTheirPositions)
{
    const Machine machine{
        false,
        {Device{0, true, Version(1, 0, 0x2B, 0x05),
                {Survey(Ok(1), Ok(1), Ok(2), Ok(1)), Survey(Fail(), Fail(), Fail(), kNotSent)}}}};
    const Captured captured = Capture(machine);
    EXPECT_EQ("; Captured by TALVCAPT 9.8.7.6: what the SMART drive report module read from "
              "this machine's drives,\r\n"
              "; a drive set of its simulated SMART driver.\r\n"
              "[Machine]\r\nFamily=9x\r\n"
              "[smartvsd]\r\nVersion=1\r\nRevision=0\r\nIDEDeviceMap=0x2B\r\n"
              "Capabilities=0x00000005\r\n"
              "[Position0]\r\nReadData=ok\r\nDataSector=" + Hex(1) + "\r\n"
              "ReturnStatus=ok\r\nStatus=0x4F 0xC2\r\n"
              "ReadThresholds=ok\r\nThresholdSector=" + Hex(2) + "\r\n"
              "[Position3]\r\nReadData=fail\r\nReturnStatus=fail\r\nReadThresholds=fail\r\n",
              captured.file);
    const std::vector<std::string> console = {
        "\\\\.\\smartvsd: SMART version 1.0, device map 0x2B, capabilities 0x00000005",
        "Drive 0 (IDE position 0)",
        "  READ DATA ok, RETURN STATUS ok 0x4F 0xC2, READ THRESHOLDS ok, READ DATA again ok",
        "Drive 3 (IDE position 3)",
        "  READ DATA fail, RETURN STATUS fail, READ THRESHOLDS fail",
    };
    EXPECT_EQ(console, captured.console);
}

TEST(CaptureRecord, OnlyTheSurveysRequestsAreRecorded)
{
    Captured captured;
    const CaptureSinks sinks = {&captured, KeepText, KeepLine};
    static CaptureRecord record;
    CaptureBegin(&record, &sinks, "1");
    /* No platform answer: the simulated driver's default family. */
    CaptureOpen(&record, "\\\\.\\PhysicalDrive01", 0, 2); /* no device of the driver */
    CaptureOpen(&record, "C:\\BOOT.INI", 0x10, 0);
    CaptureRequest(&record, 0x10, SMART_GET_VERSION, nullptr, 0, nullptr, 0, 1);
    CaptureOpen(&record, "\\\\.\\physicaldrive4", 0x20, 0);
    uint8_t version[24] = {3, 4, 0, 0, 7};
    CaptureRequest(&record, 0x20, SMART_GET_VERSION, nullptr, 0, version, 23, 1); /* short */
    SENDCMDINPARAMS request;
    BuildSmartRequest(&request, SMART_READ_DATA, 1, 4, 512);
    std::vector<uint8_t> reply(sizeof(SENDCMDOUTPARAMS), 0x11);
    reply[4] = 0;
    CaptureRequest(&record, 0x20, SMART_RCV_DRIVE_DATA, (const uint8_t *)&request,
                   SMART_REQUEST_LENGTH - 1, reply.data(), (uint32_t)reply.size(), 1); /* short */
    CaptureRequest(&record, 0x20, 0x0007C08C, (const uint8_t *)&request, SMART_REQUEST_LENGTH,
                   reply.data(), (uint32_t)reply.size(), 1); /* no SMART control code */
    BuildSmartRequest(&request, 0xD4, 1, 4, 512);             /* no feature of the survey */
    CaptureRequest(&record, 0x20, SMART_RCV_DRIVE_DATA, (const uint8_t *)&request,
                   SMART_REQUEST_LENGTH, reply.data(), (uint32_t)reply.size(), 1);
    BuildSmartRequest(&request, SMART_READ_DATA, 1, 4, 512);
    CaptureRequest(&record, 0x20, SMART_RCV_DRIVE_DATA, (const uint8_t *)&request,
                   SMART_REQUEST_LENGTH, reply.data(), 100, 1); /* a short reply: no sector */
    CaptureClose(&record, 0x21);
    CaptureClose(&record, 0x20);
    CaptureEnd(&record);
    EXPECT_EQ("; Captured by TALVCAPT 1: what the SMART drive report module read from this "
              "machine's drives,\r\n"
              "; a drive set of its simulated SMART driver.\r\n"
              "[Machine]\r\nFamily=NT\r\n"
              "[PhysicalDrive4]\r\nVersion=0\r\nRevision=0\r\nIDEDeviceMap=0x00\r\n"
              "Capabilities=0x00000000\r\n"
              "ReadData=ok\r\n"
              "DataSector=" + std::string(1024, '0') + "\r\n",
              captured.file);
    EXPECT_EQ(1u, record.drivesWritten);
}

} // namespace
