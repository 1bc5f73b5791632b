/* version_fuzz.cpp - the 24 bytes of a driver reply: read as the version
 * reply (GETVERSIONINPARAMS) into the Windows 9x device map rule, the
 * command capabilities and the version line, and read as the reply of SMART
 * RETURN STATUS into the register decision; the request block for each
 * command is built from the same bytes. What follows the 24 bytes, up to a
 * NUL, replaces the version line's text " SMART Version %i.%i\r\n" as an
 * override library may.
 *
 * Checked besides the sanitizers: a position is surveyed exactly when its
 * bit is set and its ATAPI bit clear, never outside 0..3; the identify
 * command and the command set follow fCapabilities bits 0x01 and 0x04 (at
 * bytes 4 to 7, little-endian) and nothing else; the version line is a
 * terminated line of at most 99 characters that keeps its closing line end
 * and holds the text with "%i"/"%d" and "%%" expanded, cut at the end of its
 * body only (with the string table's text it is exactly the formatted
 * line); the verdict is healthy for 0x4F/0xC2, exceeded for 0xF4/0x2C and
 * none for every other pair; the request block holds the documented
 * registers and nothing else. */
#include <stddef.h>

#include "fuzz_support.h"
#include "survey/capability_decision.h"
#include "survey/report_format.h"
#include "survey/smart_request.h"
#include "survey/status_decision.h"

namespace {

const char kVersionText[] = " SMART Version %i.%i\r\n";

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

/* The body of text with the values put in, not bounded. */
std::string Expand(const std::string &body, const int *values, int count)
{
    std::string out;
    int next = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '%' && i + 1 < body.size()) {
            if (body[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
            if ((body[i + 1] == 'i' || body[i + 1] == 'd') && next < count) {
                out += std::to_string(values[next++]);
                ++i;
                continue;
            }
        }
        out += body[i];
    }
    return out;
}

void CheckLine(const std::string &text, const int *values, int count, bool expand)
{
    const std::unique_ptr<char[]> format = TerminatedCopy(text);
    std::unique_ptr<char[]> line(new char[REPORT_LINE_SIZE]);
    if (expand)
        FormatReportLine(line.get(), REPORT_LINE_SIZE, format.get(), values, count);
    else
        CopyReportLine(line.get(), REPORT_LINE_SIZE, format.get());
    FUZZ_CHECK(IsTerminatedWithin(line.get(), REPORT_LINE_SIZE));
    const std::string result = line.get();

    size_t endLength = 0;
    while (endLength < text.size() && IsLineEnd(text[text.size() - 1 - endLength]))
        ++endLength;
    const std::string body = text.substr(0, text.size() - endLength);
    std::string lineEnd = text.substr(body.size());
    if (lineEnd.size() > REPORT_LINE_SIZE - 1)
        lineEnd.resize(REPORT_LINE_SIZE - 1);
    const std::string full = expand ? Expand(body, values, count) : body;
    const size_t room = REPORT_LINE_SIZE - 1 - lineEnd.size();
    FUZZ_CHECK(result == full.substr(0, room) + lineEnd);
}

void CheckDeviceMap(uint8_t map)
{
    int surveyed = 0;
    for (int position = -2; position <= 6; ++position) {
        const int ata = IsAtaPosition(map, position);
        FUZZ_CHECK(ata == 0 || ata == 1);
        const bool expected = position >= 0 && position <= 3 && ((map >> position) & 1) &&
                              !((map >> (position + 4)) & 1);
        FUZZ_CHECK(ata == (expected ? 1 : 0));
        surveyed += ata;
    }
    FUZZ_CHECK(surveyed <= 4);
}

void CheckVerdict(const uint8_t *reply)
{
    SENDCMDOUTREGS regs;
    memcpy(&regs, reply, sizeof regs);
    /* The cylinder registers are bytes 3 and 4 of bBuffer. */
    FUZZ_CHECK(regs.irDriveRegs.bCylLowReg == reply[16 + 3]);
    FUZZ_CHECK(regs.irDriveRegs.bCylHighReg == reply[16 + 4]);
    const uint8_t low = reply[19];
    const uint8_t high = reply[20];
    const PredictiveVerdict verdict = DecidePredictiveStatus(low, high);
    if (low == 0x4F && high == 0xC2)
        FUZZ_CHECK(verdict == VERDICT_HEALTHY);
    else if (low == 0xF4 && high == 0x2C)
        FUZZ_CHECK(verdict == VERDICT_EXCEEDED);
    else
        FUZZ_CHECK(verdict == VERDICT_NONE);
}

void CheckRequest(const uint8_t *reply)
{
    static const uint8_t kFeatures[3] = {0xD0, 0xD1, 0xDA};
    int32_t drive;
    uint32_t bufferSize;
    memcpy(&drive, reply + 8, sizeof drive);
    memcpy(&bufferSize, reply + 12, sizeof bufferSize);
    for (uint8_t feature : kFeatures) {
        for (int isNT = 0; isNT <= 1; ++isNT) {
            std::unique_ptr<uint8_t[]> block(new uint8_t[sizeof(SENDCMDINPARAMS)]);
            memset(block.get(), 0xA5, sizeof(SENDCMDINPARAMS));
            SENDCMDINPARAMS *request = reinterpret_cast<SENDCMDINPARAMS *>(block.get());
            BuildSmartRequest(request, feature, isNT, drive, bufferSize);

            uint8_t expected[33] = {0};
            memcpy(expected, &bufferSize, 4);
            expected[4] = feature;
            expected[7] = 0x4F;
            expected[8] = 0xC2;
            expected[9] = isNT ? 0 : (uint8_t)(0xA0 | ((drive & 1) ? 0x10 : 0));
            expected[10] = 0xB0;
            expected[12] = (uint8_t)drive;
            FUZZ_CHECK(memcmp(block.get(), expected, sizeof expected) == 0);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    uint8_t reply[sizeof(GETVERSIONINPARAMS)] = {0};
    const size_t taken = size < sizeof reply ? size : sizeof reply;
    memcpy(reply, data, taken);
    GETVERSIONINPARAMS version;
    memcpy(&version, reply, sizeof version);
    FUZZ_CHECK(version.bVersion == reply[0] && version.bRevision == reply[1]);
    FUZZ_CHECK(version.bIDEDeviceMap == reply[3]);

    CheckDeviceMap(version.bIDEDeviceMap);
    const DriverCapabilities capabilities = DecideDriverCapabilities(version);
    FUZZ_CHECK(capabilities.identifySupported == ((reply[4] & 0x01) != 0));
    FUZZ_CHECK(capabilities.commandSetSupported == ((reply[4] & 0x04) != 0));
    CheckVerdict(reply);
    CheckRequest(reply);

    const int numbers[2] = {version.bVersion, version.bRevision};
    const std::vector<FuzzPart> parts = SplitAtNul(data + taken, size - taken, 1);
    if (parts[0].bytes.empty()) {
        CheckLine(kVersionText, numbers, 2, true);
        char expected[REPORT_LINE_SIZE];
        snprintf(expected, sizeof expected, kVersionText, numbers[0], numbers[1]);
        std::unique_ptr<char[]> line(new char[REPORT_LINE_SIZE]);
        FormatReportLine(line.get(), REPORT_LINE_SIZE, kVersionText, numbers, 2);
        FUZZ_CHECK(strcmp(line.get(), expected) == 0);
    } else {
        CheckLine(parts[0].bytes, numbers, 2, true);
        CheckLine(parts[0].bytes, numbers, 2, false);
    }
    return 0;
}
