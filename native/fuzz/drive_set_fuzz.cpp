/* drive_set_fuzz.cpp - a drive-set file of the simulated driver, any bytes,
 * read by its plain units and answered to the module's own requests; the
 * bytes after the input's first NUL are also taken as a raw request block,
 * a device name (of the log and of the handle table) and a key value.
 *
 * Checked besides the sanitizers (the file text lies in a block of exactly
 * its size, without a terminator): the family, modes and opens are among
 * the documented ones; a device that opens answers the version request with
 * its keys; every request the module builds for a present drive (on 9x one
 * that the version reply's device map shows as ATA) is accepted, and the
 * reply has the documented length and content for the drive's mode; the
 * sectors then go through the attribute walk; any raw block the driver
 * accepts has the registers, drive number and lengths the driver demands;
 * a value parser that refuses leaves its result alone and gives a reason;
 * an Attr line the parser accepts fills its slot with the whole entry (the
 * flag word's two bytes, the raw value's six) and gives no bad line, one it
 * refuses leaves the slot empty and gives exactly one bad line with the
 * parser's reason; every bad value of the file lies in a section the
 * driver reads for the file's family, on one line of it, with a reason,
 * except a section named by its header alone (one the driver never reads,
 * or an NT drive the survey never reaches); the text taken as the part of a
 * cut file ends, for the driver, at a line end, and the line cut there is
 * named once, behind that end, under the section above it; the
 * log lines (bad lines too) are terminated, within their buffer, free of
 * control characters and end in CR LF; and the fake handles stay distinct,
 * in their range and at most 32 open. */
#include "ascii_text.h"
#include "device_names.h"
#include "drive_set.h"
#include "drive_set_check.h"
#include "drive_values.h"
#include "fuzz_support.h"
#include "handle_table.h"
#include "ini_text.h"
#include "request_log.h"
#include "sim_calls.h"
#include "sim_errors.h"
#include "smart_requests.h"
#include "survey/attribute_walk.h"
#include "survey/smart_request.h"
#include "survey/status_decision.h"

namespace {

struct DriveSetText {
    const char *text;
    size_t length;
};

SimMode ModeOf(const SimDrive &drive, uint8_t feature, bool again)
{
    if (feature == SMART_READ_DATA) return again ? drive.readDataAgain : drive.readData;
    if (feature == SMART_READ_THRESHOLDS) return drive.readThresholds;
    return drive.returnStatus;
}

bool AllZero(const uint8_t *bytes, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        if (bytes[i] != 0)
            return false;
    }
    return true;
}

/* The module's four requests to one present drive on the open device, as
 * the survey builds and orders them (the second SMART READ DATA answered
 * with the keys of the later reads), and the sectors through the attribute
 * walk. */
void SurveyDrive(const DriveSetText &set, const SimDeviceId &device, SimDeviceReads *reads,
                 bool isNT, int drive, const char *section)
{
    SimDrive keys;
    LoadDrive(set.text, set.length, section, &keys, NULL);
    static const uint8_t kFeatures[4] = {SMART_READ_DATA, SMART_RETURN_STATUS,
                                         SMART_READ_THRESHOLDS, SMART_READ_DATA};
    uint8_t sectors[2][SMART_SECTOR_SIZE];
    bool read[2] = {false, false};
    for (int f = 0; f < 4; ++f) {
        const uint8_t feature = kFeatures[f];
        const bool again = f == 3;
        const bool sector = feature != SMART_RETURN_STATUS;
        std::unique_ptr<uint8_t[]> in(new uint8_t[sizeof(SENDCMDINPARAMS)]);
        BuildSmartRequest(reinterpret_cast<SENDCMDINPARAMS *>(in.get()), feature, isNT, drive,
                          isNT ? 0 : SMART_SECTOR_SIZE);
        const uint32_t outLength = sector ? sizeof(SENDCMDOUTPARAMS) : sizeof(SENDCMDOUTREGS);
        std::unique_ptr<uint8_t[]> out(new uint8_t[outLength]());
        uint32_t returned = 0xFFFFFFFF;
        const uint32_t error =
            SimIoControl(set.text, set.length, &device, reads,
                         sector ? SMART_RCV_DRIVE_DATA : SMART_SEND_DRIVE_COMMAND, in.get(),
                         SMART_REQUEST_LENGTH, out.get(), outLength, &returned);
        const SimMode mode = ModeOf(keys, feature, again);
        FUZZ_CHECK(mode == SIM_MODE_OK || mode == SIM_MODE_FAIL || mode == SIM_MODE_ERROR ||
                   mode == SIM_MODE_ERROR_DATA);
        if (mode == SIM_MODE_FAIL) {
            FUZZ_CHECK(error == SIM_ERROR_IO_DEVICE && returned == 0);
            continue;
        }
        FUZZ_CHECK(error == SIM_ERROR_SUCCESS);
        uint32_t bufferSize;
        memcpy(&bufferSize, out.get(), sizeof bufferSize);
        const uint8_t *data = out.get() + 16;
        if (mode == SIM_MODE_ERROR) {
            FUZZ_CHECK(returned == 16 && bufferSize == 0);
            FUZZ_CHECK(out[4] == 1 && out[5] == 0x04);
            FUZZ_CHECK(AllZero(data, outLength - 16));
            continue;
        }
        FUZZ_CHECK(returned == outLength);
        FUZZ_CHECK(mode == SIM_MODE_ERROR_DATA ? out[4] == 1 && out[5] == 0x04 : out[4] == 0);
        if (sector) {
            FUZZ_CHECK(bufferSize == SMART_SECTOR_SIZE);
            const uint8_t *expected = feature == SMART_READ_THRESHOLDS ? keys.thresholdSector
                                      : again                          ? keys.dataSectorAgain
                                                                       : keys.dataSector;
            FUZZ_CHECK(memcmp(data, expected, SMART_SECTOR_SIZE) == 0);
            const int which = feature == SMART_READ_DATA ? 0 : 1;
            memcpy(sectors[which], data, SMART_SECTOR_SIZE);
            read[which] = true;
        } else {
            FUZZ_CHECK(bufferSize == 8);
            FUZZ_CHECK(data[3] == keys.statusCylLow && data[4] == keys.statusCylHigh);
            const PredictiveVerdict verdict = DecidePredictiveStatus(data[3], data[4]);
            FUZZ_CHECK(verdict == VERDICT_NONE || verdict == VERDICT_HEALTHY ||
                       verdict == VERDICT_EXCEEDED);
        }
    }
    if (read[0] && read[1]) {
        SmartAttribute attributes[SMART_ATTRIBUTE_SLOTS];
        const int count = WalkAttributes(sectors[0], sectors[1], attributes);
        FUZZ_CHECK(count >= 0 && count <= SMART_ATTRIBUTE_SLOTS);
    }
}

/* Opens the device by name and, when it opens, asks it as the survey does. */
void SurveyDevice(const DriveSetText &set, const char *name, bool isNT)
{
    SimDeviceId device = {SIM_DEVICE_NONE, 0};
    const uint32_t opened = SimOpenDevice(set.text, set.length, name, &device);
    FUZZ_CHECK(opened == SIM_ERROR_SUCCESS || opened == SIM_ERROR_FILE_NOT_FOUND ||
               opened == SIM_ERROR_ACCESS_DENIED);
    if (opened != SIM_ERROR_SUCCESS)
        return;
    char section[SIM_SECTION_NAME_SIZE];
    DeviceSectionName(&device, section);
    SimDevice keys;
    FUZZ_CHECK(LoadDevice(set.text, set.length, section, &keys, NULL) == 1 && keys.open);

    SimDeviceReads reads;
    memset(&reads, 0, sizeof reads);
    std::unique_ptr<uint8_t[]> reply(new uint8_t[sizeof(GETVERSIONINPARAMS)]());
    uint32_t returned = 0;
    const uint32_t error = SimIoControl(set.text, set.length, &device, &reads, SMART_GET_VERSION,
                                        NULL, 0, reply.get(), sizeof(GETVERSIONINPARAMS),
                                        &returned);
    if (!keys.getVersion) {
        FUZZ_CHECK(error != SIM_ERROR_SUCCESS && returned == 0);
        return;
    }
    FUZZ_CHECK(error == SIM_ERROR_SUCCESS && returned == sizeof(GETVERSIONINPARAMS));
    GETVERSIONINPARAMS version;
    memcpy(&version, reply.get(), sizeof version);
    FUZZ_CHECK(version.bVersion == keys.version && version.bRevision == keys.revision);
    FUZZ_CHECK(version.bIDEDeviceMap == keys.ideDeviceMap);
    FUZZ_CHECK(version.fCapabilities == keys.capabilities);

    if (isNT) {
        SurveyDrive(set, device, &reads, true, (int)device.number, section);
        return;
    }
    for (int position = 0; position < 4; ++position) {
        if (!IsAtaPosition(version.bIDEDeviceMap, position))
            continue;
        char drive[SIM_SECTION_NAME_SIZE];
        PositionSectionName((unsigned)position, drive);
        SurveyDrive(set, device, &reads, false, position, drive);
    }
}

/* Any block the driver accepts is one a strict driver may send on. */
void CheckRawRequest(const DriveSetText &set, const std::string &raw)
{
    uint8_t block[sizeof(SENDCMDINPARAMS)] = {0};
    memcpy(block, raw.data(), raw.size() < sizeof block ? raw.size() : sizeof block);
    SENDCMDINPARAMS request;
    memcpy(&request, block, sizeof request);
    const SimFamily family = LoadFamily(set.text, set.length, NULL);
    /* On NT mostly the drive the block names, so that its other registers
     * are looked at; a byte after the block may name another one. */
    const uint32_t number = raw.size() > sizeof block ? (uint8_t)raw[sizeof block] : request.bDriveNumber;
    const SimDeviceId device = {family == SIM_FAMILY_9X ? SIM_DEVICE_SMARTVSD
                                                        : SIM_DEVICE_PHYSICAL_DRIVE,
                                family == SIM_FAMILY_9X ? 0u : number};
    char section[SIM_SECTION_NAME_SIZE];
    DeviceSectionName(&device, section);
    SimDevice keys;
    if (!LoadDevice(set.text, set.length, section, &keys, NULL))
        return;

    static const uint32_t kCodes[4] = {SMART_GET_VERSION, SMART_RCV_DRIVE_DATA,
                                       SMART_SEND_DRIVE_COMMAND, 0x0007C08C};
    const uint32_t lengths[3] = {(uint32_t)raw.size(), SMART_REQUEST_LENGTH, 0};
    for (uint32_t code : kCodes) {
        for (uint32_t inLength : lengths) {
            for (uint32_t outLength : {24u, 527u, 528u}) {
                SimCommand command;
                const uint32_t error = CheckSmartRequest(&device, &keys, code, block,
                                                         inLength < sizeof block ? inLength : 33,
                                                         outLength, &command);
                if (error != SIM_ERROR_SUCCESS)
                    continue;
                FUZZ_CHECK(code != 0x0007C08C);
                if (code == SMART_GET_VERSION) {
                    FUZZ_CHECK(outLength >= 24);
                    continue;
                }
                const IDEREGS &regs = request.irDriveRegs;
                FUZZ_CHECK(inLength >= SMART_REQUEST_LENGTH);
                FUZZ_CHECK(regs.bCommandReg == 0xB0 && regs.bCylLowReg == 0x4F &&
                           regs.bCylHighReg == 0xC2);
                if (code == SMART_RCV_DRIVE_DATA)
                    FUZZ_CHECK((regs.bFeaturesReg == 0xD0 || regs.bFeaturesReg == 0xD1) &&
                               outLength >= 528);
                else
                    FUZZ_CHECK(regs.bFeaturesReg == 0xDA && outLength >= 24);
                if (family == SIM_FAMILY_9X) {
                    FUZZ_CHECK(IsAtaPosition(keys.ideDeviceMap, request.bDriveNumber));
                    FUZZ_CHECK(regs.bDriveHeadReg == ((request.bDriveNumber & 1) ? 0xB0 : 0xA0));
                }
                if (family == SIM_FAMILY_NT)
                    FUZZ_CHECK(request.bDriveNumber == device.number);
                FUZZ_CHECK(command.feature == regs.bFeaturesReg);
                FUZZ_CHECK(command.driveIndex == request.bDriveNumber);
            }
        }
    }

    /* The same block through the whole call: a refusal returns nothing, an
     * answer one of the documented lengths; a device of the other family is
     * no longer there. */
    const SimDeviceId gone = {device.kind == SIM_DEVICE_SMARTVSD ? SIM_DEVICE_PHYSICAL_DRIVE
                                                                 : SIM_DEVICE_SMARTVSD,
                              0};
    for (uint32_t code : kCodes) {
        std::unique_ptr<uint8_t[]> out(new uint8_t[sizeof(SENDCMDOUTPARAMS)]);
        uint32_t returned = 0xFFFFFFFF;
        const uint32_t error = SimIoControl(set.text, set.length, &device, NULL, code, block,
                                            SMART_REQUEST_LENGTH, out.get(),
                                            sizeof(SENDCMDOUTPARAMS), &returned);
        if (error != SIM_ERROR_SUCCESS)
            FUZZ_CHECK(returned == 0);
        else
            FUZZ_CHECK(returned == 16 || returned == 24 || returned == sizeof(SENDCMDOUTPARAMS));
        returned = 0xFFFFFFFF;
        FUZZ_CHECK(SimIoControl(set.text, set.length, &gone, NULL, code, block,
                                SMART_REQUEST_LENGTH, NULL, 0, &returned) == SIM_ERROR_NOT_READY);
        FUZZ_CHECK(returned == 0);
    }
}

/* The raw bytes as the name of open devices: at most SIM_MAX_OPEN_DEVICES
 * handles, each a distinct value in 0x51D00004..0x51DFFFFC and a multiple
 * of 4, that finds its device and name (cut to 259 characters) until it is
 * closed, and only once. */
void CheckHandles(const std::string &raw)
{
    const std::unique_ptr<char[]> name = TerminatedCopy(raw);
    const SimDeviceId device = ParseDeviceName(name.get());
    const std::string shown = std::string(name.get()).substr(0, SIM_DEVICE_NAME_SIZE - 1);
    const int opens = 1 + (int)(raw.size() % (SIM_MAX_OPEN_DEVICES + 2));
    std::vector<uintptr_t> values;
    for (int i = 0; i < opens; ++i) {
        const uintptr_t value = AddOpenHandle(&device, name.get());
        if (i >= SIM_MAX_OPEN_DEVICES) {
            FUZZ_CHECK(value == 0);
            continue;
        }
        FUZZ_CHECK(value >= 0x51D00004 && value <= 0x51DFFFFC && value % 4 == 0);
        for (uintptr_t other : values)
            FUZZ_CHECK(other != value);
        values.push_back(value);
    }
    for (uintptr_t value : values) {
        const SimOpenHandle *open = FindOpenHandle(value);
        FUZZ_CHECK(open != NULL && open->value == value);
        FUZZ_CHECK(open->device.kind == device.kind && open->device.number == device.number);
        FUZZ_CHECK(IsTerminatedWithin(open->name, sizeof open->name) && shown == open->name);
    }
    for (uintptr_t value : values) {
        FUZZ_CHECK(RemoveOpenHandle(value) == 1);
        FUZZ_CHECK(FindOpenHandle(value) == NULL);
        FUZZ_CHECK(RemoveOpenHandle(value) == 0);
    }
    FUZZ_CHECK(FindOpenHandle(0) == NULL);
}

/* A refusal's reason: a terminated text of its buffer, not empty. */
bool IsReason(const char *reason)
{
    return IsTerminatedWithin(reason, SIM_REASON_SIZE) && reason[0] != '\0';
}

/* Counts the bad values that the check names. */
void CountBadValue(void *context, const SimBadValue *bad)
{
    std::vector<std::string> *reasons = static_cast<std::vector<std::string> *>(context);
    reasons->push_back(std::string(bad->key, bad->keyLength) + "=" +
                       std::string(bad->value, bad->valueLength) + ": " + bad->reason);
}

/* The text as the only line of slot 7 of a drive: the whole entry when
 * the parser accepts it, else an empty slot and one bad line. */
void CheckAttrLine(const char *text, const SimAttribute *accepted, const char *reason)
{
    if (strpbrk(text, "\r\n;") || strlen(text) > 2 * SMART_SECTOR_SIZE)
        return;
    const std::string file = std::string("[PhysicalDrive0]\nAttr7=") + text + "\n";
    SimDrive drive;
    LoadDrive(file.data(), file.size(), "PhysicalDrive0", &drive, NULL);
    const uint8_t *entry = drive.dataSector + SMART_DATA_FIRST_ENTRY + 7 * SMART_ENTRY_SIZE;
    const uint8_t *limit = drive.thresholdSector + SMART_DATA_FIRST_ENTRY + 7 * SMART_ENTRY_SIZE;
    std::vector<std::string> bad;
    CheckDriveSet(file.data(), file.size(), CountBadValue, &bad);
    if (!accepted) {
        FUZZ_CHECK(AllZero(entry, SMART_ENTRY_SIZE) && AllZero(limit, SMART_ENTRY_SIZE));
        FUZZ_CHECK(bad.size() == 1 && StartsWith(bad[0], "Attr7=") &&
                   EndsWith(bad[0], std::string(": ") + reason));
        return;
    }
    FUZZ_CHECK(bad.empty());
    FUZZ_CHECK(entry[0] == accepted->id && limit[0] == accepted->id);
    FUZZ_CHECK(entry[1] == (accepted->flags & 0xFF) && entry[2] == (accepted->flags >> 8));
    FUZZ_CHECK(entry[3] == accepted->value && entry[4] == accepted->worst);
    uint64_t raw = 0;
    for (int i = 5; i >= 0; --i)
        raw = raw << 8 | entry[5 + i];
    FUZZ_CHECK(raw == accepted->raw && entry[11] == 0);
    FUZZ_CHECK(limit[1] == accepted->threshold && AllZero(limit + 2, SMART_ENTRY_SIZE - 2));
}

/* The raw bytes as a key value: a refusal leaves the result alone and says
 * why. */
void CheckValueParsers(const std::string &raw)
{
    const std::unique_ptr<char[]> text = TerminatedCopy(raw);
    std::unique_ptr<char[]> reason(new char[SIM_REASON_SIZE]);
    uint32_t number = 0xA5A5A5A5;
    if (ParseNumber(text.get(), 0xFF, &number, reason.get()))
        FUZZ_CHECK(number <= 0xFF);
    else
        FUZZ_CHECK(number == 0xA5A5A5A5 && IsReason(reason.get()));
    for (SimMode before : {SIM_MODE_OK, SIM_MODE_ERROR}) {
        SimMode mode = before;
        if (!ParseMode(text.get(), &mode, reason.get()))
            FUZZ_CHECK(mode == before && IsReason(reason.get()));
    }
    uint8_t low = 0xA5, high = 0x5A;
    if (!ParseRegisterPair(text.get(), &low, &high, reason.get()))
        FUZZ_CHECK(low == 0xA5 && high == 0x5A && IsReason(reason.get()));
    SimAttribute attribute;
    memset(&attribute, 0xA5, sizeof attribute);
    if (ParseAttribute(text.get(), &attribute, reason.get())) {
        FUZZ_CHECK(attribute.raw <= SIM_RAW_MAXIMUM);
        CheckAttrLine(text.get(), &attribute, NULL);
    } else {
        FUZZ_CHECK(attribute.id == 0xA5 && attribute.flags == 0xA5A5 &&
                   attribute.threshold == 0xA5 && IsReason(reason.get()));
        CheckAttrLine(text.get(), NULL, reason.get());
    }
    std::unique_ptr<uint8_t[]> sector(new uint8_t[SMART_SECTOR_SIZE]);
    memset(sector.get(), 0xA5, SMART_SECTOR_SIZE);
    if (ParseHexSector(text.get(), sector.get(), SMART_SECTOR_SIZE, reason.get()))
        FUZZ_CHECK(strlen(text.get()) == 2 * SMART_SECTOR_SIZE);
    else
        FUZZ_CHECK(sector[0] == 0xA5 && sector[SMART_SECTOR_SIZE - 1] == 0xA5 &&
                   IsReason(reason.get()));
}

/* What the check of the whole file names. */
struct BadValueCheck {
    const DriveSetText *set;
    SimFamily family;
    size_t count;
};

bool WithinText(const DriveSetText &set, const char *span, size_t length)
{
    return span >= set.text && length <= set.length && span - set.text <= (ptrdiff_t)(set.length - length);
}

bool OnOneLine(const char *span, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        if (span[i] == '\r' || span[i] == '\n' || span[i] == '\0')
            return false;
    }
    return true;
}

/* A section the driver reads for the family. */
bool IsJudgedSection(const char *name, size_t length, SimFamily family)
{
    if (EqualsNoCase(name, length, "Machine"))
        return true;
    const SimDeviceId device = DeviceOfSection(name, length);
    unsigned position;
    if (family == SIM_FAMILY_NT)
        return device.kind == SIM_DEVICE_PHYSICAL_DRIVE;
    return device.kind == SIM_DEVICE_SMARTVSD || PositionOfSection(name, length, &position);
}

void CheckBadValue(void *context, const SimBadValue *bad)
{
    BadValueCheck *check = static_cast<BadValueCheck *>(context);
    const DriveSetText &set = *check->set;
    ++check->count;
    FUZZ_CHECK(WithinText(set, bad->section, bad->sectionLength) &&
               OnOneLine(bad->section, bad->sectionLength));
    const char *nameEnd = bad->section + bad->sectionLength;
    if (bad->key == nameEnd && bad->value == nameEnd) {
        /* A section named by its header: one the driver never reads, or on
         * NT a drive the survey never reaches. */
        FUZZ_CHECK(bad->keyLength == 0 && bad->valueLength == 0);
        const bool judged = IsJudgedSection(bad->section, bad->sectionLength, check->family);
        FUZZ_CHECK(judged ? check->family == SIM_FAMILY_NT &&
                                StartsWith(bad->reason, "not surveyed: [PhysicalDrive")
                          : StartsWith(bad->reason, "section not read on the "));
    } else {
        FUZZ_CHECK(IsJudgedSection(bad->section, bad->sectionLength, check->family));
        FUZZ_CHECK(WithinText(set, bad->key, bad->keyLength) && bad->key > bad->section);
    }
    FUZZ_CHECK(WithinText(set, bad->value, bad->valueLength));
    FUZZ_CHECK(bad->value >= bad->key + bad->keyLength);
    FUZZ_CHECK(OnOneLine(bad->key, (size_t)(bad->value + bad->valueLength - bad->key)));
    FUZZ_CHECK(IsReason(bad->reason));
    std::unique_ptr<char[]> line(new char[SIM_LOG_LINE_SIZE]);
    const size_t length = FormatBadLine(line.get(), bad);
    FUZZ_CHECK(IsTerminatedWithin(line.get(), SIM_LOG_LINE_SIZE) && length == strlen(line.get()));
    FUZZ_CHECK(StartsWith(line.get(), "bad [") && EndsWith(line.get(), "\r\n"));
    for (size_t i = 0; i + 2 < length; ++i)
        FUZZ_CHECK((unsigned char)line[i] >= 0x20 && (unsigned char)line[i] != 0x7F);
}

/* The bad values of the whole file: in judged sections, on one line each,
 * at most one per line of the file. */
void CheckBadValues(const DriveSetText &set, SimFamily family)
{
    BadValueCheck check = {&set, family, 0};
    CheckDriveSet(set.text, set.length, CheckBadValue, &check);
    size_t lines = 1;
    for (size_t i = 0; i < set.length; ++i)
        lines += set.text[i] == '\r' || set.text[i] == '\n' || set.text[i] == '\0';
    FUZZ_CHECK(check.count <= lines);
}

/* The text as the part a cut file was read up to: the driver uses its
 * whole lines, and the cut line, behind them, is named once with its
 * section above it. */
void CheckCutLine(void *context, const SimBadValue *bad)
{
    BadValueCheck *check = static_cast<BadValueCheck *>(context);
    const DriveSetText &set = *check->set;
    ++check->count;
    const size_t whole = IniWholeLinesLength(set.text, set.length);
    FUZZ_CHECK(WithinText(set, bad->section, bad->sectionLength) &&
               OnOneLine(bad->section, bad->sectionLength));
    FUZZ_CHECK(bad->sectionLength == 0 || bad->section + bad->sectionLength <= set.text + whole);
    FUZZ_CHECK(WithinText(set, bad->key, bad->keyLength) && bad->key >= set.text + whole);
    FUZZ_CHECK(WithinText(set, bad->value, bad->valueLength));
    FUZZ_CHECK(bad->value >= bad->key + bad->keyLength);
    FUZZ_CHECK(OnOneLine(bad->key, (size_t)(bad->value + bad->valueLength - bad->key)));
    FUZZ_CHECK(IsReason(bad->reason) && StartsWith(bad->reason, "cut: "));
}

void CheckCut(const DriveSetText &set, SimFamily family)
{
    const size_t whole = IniWholeLinesLength(set.text, set.length);
    FUZZ_CHECK(whole <= set.length);
    FUZZ_CHECK(whole == 0 || set.text[whole - 1] == '\r' || set.text[whole - 1] == '\n' ||
               set.text[whole - 1] == '\0');
    FUZZ_CHECK(OnOneLine(set.text + whole, set.length - whole));
    BadValueCheck check = {&set, family, 0};
    NameDriveSetCut(set.text, set.length, CheckCutLine, &check);
    FUZZ_CHECK(check.count == 1);
}

/* The raw bytes as the name a caller opened and as the request's input. */
void CheckLogLines(const std::string &raw)
{
    const std::unique_ptr<char[]> name = TerminatedCopy(raw);
    const SimDeviceId device = ParseDeviceName(name.get());
    if (device.kind != SIM_DEVICE_NONE) {
        char section[SIM_SECTION_NAME_SIZE];
        DeviceSectionName(&device, section);
        FUZZ_CHECK(IsTerminatedWithin(section, sizeof section));
    }
    std::unique_ptr<char[]> line(new char[SIM_LOG_LINE_SIZE]);
    const std::unique_ptr<char[]> in = TerminatedCopy(raw);
    /* The bytes as section, key, value (counted, in a block of their size)
     * and reason of a bad line. */
    const std::unique_ptr<char[]> counted(new char[raw.size()]);
    memcpy(counted.get(), raw.data(), raw.size());
    const SimBadValue bad = {counted.get(), raw.size(), counted.get(), raw.size(),
                             counted.get(), raw.size(), in.get()};
    for (int kind = 0; kind < 4; ++kind) {
        size_t length = 0;
        if (kind == 0)
            length = FormatOpenLine(line.get(), name.get(), 0xC0000000, 3, 3, 1);
        else if (kind == 1)
            length = FormatIoctlLine(line.get(), name.get(), SMART_RCV_DRIVE_DATA,
                                     reinterpret_cast<const uint8_t *>(in.get()),
                                     (uint32_t)raw.size(), 528, 0);
        else if (kind == 2)
            length = FormatCloseLine(line.get(), name.get());
        else
            length = FormatBadLine(line.get(), &bad);
        FUZZ_CHECK(IsTerminatedWithin(line.get(), SIM_LOG_LINE_SIZE));
        FUZZ_CHECK(length == strlen(line.get()));
        FUZZ_CHECK(EndsWith(line.get(), "\r\n"));
        for (size_t i = 0; i + 2 < length; ++i)
            FUZZ_CHECK((unsigned char)line[i] >= 0x20 && (unsigned char)line[i] != 0x7F);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::unique_ptr<char[]> text(new char[size]);
    memcpy(text.get(), data, size);
    const DriveSetText set = {text.get(), size};

    const SimFamily family = LoadFamily(set.text, set.length, NULL);
    FUZZ_CHECK(family == SIM_FAMILY_NT || family == SIM_FAMILY_9X);
    CheckBadValues(set, family);
    CheckCut(set, family);
    if (family == SIM_FAMILY_NT) {
        SurveyDevice(set, "\\\\.\\PhysicalDrive0", true);
        SurveyDevice(set, "\\\\.\\PhysicalDrive1", true);
        SimDeviceId other = {SIM_DEVICE_NONE, 0};
        FUZZ_CHECK(SimOpenDevice(set.text, set.length, "\\\\.\\smartvsd", &other) ==
                   SIM_ERROR_FILE_NOT_FOUND);
    } else {
        SurveyDevice(set, "\\\\.\\SMARTVSD", false);
    }

    const uint8_t *nul = static_cast<const uint8_t *>(memchr(data, 0, size));
    if (nul) {
        const std::string raw(reinterpret_cast<const char *>(nul + 1), size - (size_t)(nul + 1 - data));
        CheckRawRequest(set, raw);
        CheckValueParsers(raw);
        CheckLogLines(raw);
        CheckHandles(raw);
    }
    return 0;
}
