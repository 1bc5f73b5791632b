/* ini_scan_fuzz.cpp - an INI file's bytes through the line scan that the
 * whole-file check of the INI results reads a file back with. The input up
 * to its first NUL is the value looked for under [Settings] (key
 * "szDrv0_SMARTVersion"); the rest is the file, fed once whole and once in
 * pieces of a size picked from the input length.
 *
 * Checked besides the sanitizers: both feedings find the same (the key,
 * the check pair, the count and the last lines); the scan has seen every
 * byte; every kept line is a terminated text within its buffer, without a
 * line break and without blanks around it, lies within the bytes and ends
 * after it starts; the last lines come in file order; and a file that ends
 * with the pair is a file in which the pair was found. */
#include "fuzz_support.h"
#include "output/ini_scan.h"

namespace {

const char kSection[] = "Settings";
const char kKey[] = "szDrv0_SMARTVersion";
const char kFirst[] = "[~TALVIDRA last check]";
const char kSecond[] = "whole=1";

bool IsBlankByte(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == 0x1A;
}

void Scan(IniScan *scan, const char *value, const std::string &file, size_t piece)
{
    IniScanStart(scan, kSection, kKey, value, kFirst, kSecond);
    for (size_t at = 0; at < file.size(); at += piece) {
        const size_t count = file.size() - at < piece ? file.size() - at : piece;
        const std::unique_ptr<char[]> bytes(new char[count]);
        memcpy(bytes.get(), file.data() + at, count);
        IniScanFeed(scan, bytes.get(), count);
    }
    IniScanEnd(scan);
}

void CheckLine(const IniScanLine &line, size_t size)
{
    FUZZ_CHECK(IsTerminatedWithin(line.text, sizeof line.text));
    const size_t length = strlen(line.text);
    FUZZ_CHECK(line.start < line.end && line.end <= size);
    FUZZ_CHECK(memchr(line.text, '\n', length) == NULL);
    if (length > 0 && !line.cut) {
        FUZZ_CHECK(!IsBlankByte(line.text[0]) && !IsBlankByte(line.text[length - 1]));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<FuzzPart> parts = SplitAtNul(data, size, 2);
    const std::unique_ptr<char[]> value = TerminatedCopy(parts[0].bytes);
    const std::string &file = parts[1].bytes;

    static IniScan whole, pieces;
    Scan(&whole, value.get(), file, file.size() + 1);
    Scan(&pieces, value.get(), file, 1 + size % 7);

    FUZZ_CHECK(whole.offset == file.size() && pieces.offset == file.size());
    FUZZ_CHECK(whole.keyFound == pieces.keyFound && whole.pairFound == pieces.pairFound);
    FUZZ_CHECK(whole.lineCount == pieces.lineCount);
    FUZZ_CHECK(IniScanEndsWithPair(&whole) == IniScanEndsWithPair(&pieces));
    if (IniScanEndsWithPair(&whole))
        FUZZ_CHECK(whole.pairFound);
    const int kept = whole.lineCount < INI_SCAN_LAST_LINES ? whole.lineCount : INI_SCAN_LAST_LINES;
    for (int i = 0; i < kept; ++i) {
        CheckLine(whole.last[i], file.size());
        FUZZ_CHECK(strcmp(whole.last[i].text, pieces.last[i].text) == 0);
        FUZZ_CHECK(whole.last[i].start == pieces.last[i].start &&
                   whole.last[i].end == pieces.last[i].end);
        if (i > 0)
            FUZZ_CHECK(whole.last[i].end <= whole.last[i - 1].start);
    }
    return 0;
}
