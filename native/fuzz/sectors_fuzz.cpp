/* sectors_fuzz.cpp - a SMART data sector and a threshold sector, any
 * content, through the drive's capability bits, the attribute walk, the row
 * formatting and the HTML cell split of the rows. The input's first 512
 * bytes are the data sector, the next 512 the threshold sector (missing
 * bytes are 0); what follows, cut at NUL bytes, replaces the texts "Normal
 * Operation", "Offline Operation", "Failed" and "Passed" as an override
 * library may.
 *
 * Checked besides the sanitizers: off-line collection and self-test follow
 * bits 0x01 and 0x10 of byte 367 and nothing else; every slot that holds
 * an attribute and no other gives one attribute, in slot order, with the
 * bytes of its entry and the threshold of its slot (the slot rules, which
 * the checks call: SlotHoldsAttribute, AttributeEntry and ThresholdOfSlot in
 * survey/attribute_walk.h, whose own cases are the SlotRule table of
 * tests/survey/survey_logic_test.cpp); pre-failure, online and failed are
 * checked against the flag byte, value and threshold by the rules of
 * WalkAttributes; every row is a terminated line of at most 99 characters
 * that keeps the three numbers, the tabs and the line end, cuts the texts
 * only when they do not fit and then leaves each at least half of the room;
 * with the string table's texts the row is exactly the
 * "%s\t%i\t%i\t%i\t%s\t\r\n" line and splits into the five cells. */
#include "fuzz_support.h"
#include "output/html_cells.h"
#include "survey/attribute_walk.h"
#include "survey/capability_decision.h"
#include "survey/report_format.h"

namespace {

enum { ROW_CELLS = 20 };

const char *const kEnglishTexts[4] = {"Normal Operation", "Offline Operation", "Failed", "Passed"};

/* The attribute row for these method and status texts, uncut. */
std::string ExpectedRow(const std::string &method, const SmartAttribute &a, const std::string &status)
{
    char numbers[48];
    snprintf(numbers, sizeof numbers, "\t%u\t%u\t%u\t", (unsigned)a.id, (unsigned)a.value,
             (unsigned)a.threshold);
    return method + numbers + status + "\t\r\n";
}

void CheckRow(const SmartAttribute &a, const std::string &method, const std::string &status,
              bool englishTexts)
{
    const std::unique_ptr<char[]> methodText = TerminatedCopy(method);
    const std::unique_ptr<char[]> statusText = TerminatedCopy(status);
    std::unique_ptr<char[]> row(new char[REPORT_LINE_SIZE]);
    FormatAttributeRow(row.get(), REPORT_LINE_SIZE, methodText.get(), a.id, a.value, a.threshold,
                       statusText.get());
    FUZZ_CHECK(IsTerminatedWithin(row.get(), REPORT_LINE_SIZE));
    const std::string text = row.get();

    /* Numbers, tabs and line end always stay; the texts share the rest. */
    const size_t fixed = ExpectedRow("", a, "").size();
    FUZZ_CHECK(fixed <= REPORT_LINE_SIZE - 1);
    const size_t room = REPORT_LINE_SIZE - 1 - fixed;
    const size_t wanted = method.size() + status.size();
    FUZZ_CHECK(text.size() == fixed + (wanted < room ? wanted : room));
    const size_t kept = text.size() - fixed;
    bool found = false;
    for (size_t m = 0; m <= method.size() && m <= kept && !found; ++m) {
        const size_t s = kept - m;
        if (s > status.size())
            continue;
        if (text != ExpectedRow(method.substr(0, m), a, status.substr(0, s)))
            continue;
        const size_t half = room / 2;
        FUZZ_CHECK(m >= (method.size() < half ? method.size() : half));
        FUZZ_CHECK(s >= (status.size() < half ? status.size() : half));
        found = true;
    }
    FUZZ_CHECK(found);

    if (englishTexts) {
        FUZZ_CHECK(text == ExpectedRow(method, a, status));
        /* As HtmlTableRow splits it: the five cells of the attribute table. */
        const char *cells[ROW_CELLS];
        FUZZ_CHECK(SplitRowCells(row.get(), cells, ROW_CELLS) == 5);
        char numbers[3][4];
        snprintf(numbers[0], sizeof numbers[0], "%u", (unsigned)a.id);
        snprintf(numbers[1], sizeof numbers[1], "%u", (unsigned)a.value);
        snprintf(numbers[2], sizeof numbers[2], "%u", (unsigned)a.threshold);
        FUZZ_CHECK(method == cells[0] && strcmp(cells[1], numbers[0]) == 0);
        FUZZ_CHECK(strcmp(cells[2], numbers[1]) == 0 && strcmp(cells[3], numbers[2]) == 0);
        FUZZ_CHECK(status == cells[4]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::unique_ptr<uint8_t[]> dataSector(new uint8_t[SMART_SECTOR_SIZE]());
    std::unique_ptr<uint8_t[]> thresholdSector(new uint8_t[SMART_SECTOR_SIZE]());
    const size_t sectors = size < 2 * SMART_SECTOR_SIZE ? size : 2 * SMART_SECTOR_SIZE;
    for (size_t i = 0; i < sectors; ++i)
        (i < SMART_SECTOR_SIZE ? dataSector[i] : thresholdSector[i - SMART_SECTOR_SIZE]) = data[i];

    std::string texts[4];
    bool englishTexts = true;
    const std::vector<FuzzPart> parts = SplitAtNul(data + sectors, size - sectors, 4);
    for (int i = 0; i < 4; ++i) {
        texts[i] = parts[i].present ? parts[i].bytes : kEnglishTexts[i];
        englishTexts = englishTexts && !parts[i].present;
    }

    const DriveCapabilities capabilities = DecideDriveCapabilities(dataSector.get());
    FUZZ_CHECK(capabilities.offlineCollection ==
               ((dataSector[SMART_OFFLINE_CAPABILITY] & 0x01) != 0));
    FUZZ_CHECK(capabilities.selfTest == ((dataSector[SMART_OFFLINE_CAPABILITY] & 0x10) != 0));

    std::unique_ptr<SmartAttribute[]> attributes(new SmartAttribute[SMART_ATTRIBUTE_SLOTS]);
    const int count = WalkAttributes(dataSector.get(), thresholdSector.get(), attributes.get());
    FUZZ_CHECK(count >= 0 && count <= SMART_ATTRIBUTE_SLOTS);

    int next = 0;
    for (int slot = 0; slot < SMART_ATTRIBUTE_SLOTS; ++slot) {
        if (!SlotHoldsAttribute(dataSector.get(), slot))
            continue;
        const uint8_t *entry = AttributeEntry(dataSector.get(), slot);
        FUZZ_CHECK(next < count);
        const SmartAttribute &a = attributes[next++];
        const uint8_t threshold = ThresholdOfSlot(thresholdSector.get(), slot);
        FUZZ_CHECK(a.slot == slot && a.id == entry[0] && a.flags == entry[1]);
        FUZZ_CHECK(a.value == entry[3] && a.threshold == threshold);
        FUZZ_CHECK(a.preFailure == ((entry[1] & 0x01) != 0));
        FUZZ_CHECK(a.online == ((entry[1] & 0x02) != 0));
        FUZZ_CHECK(a.failed == (threshold >= entry[3]));

        CheckRow(a, a.online ? texts[0] : texts[1], a.failed ? texts[2] : texts[3], englishTexts);
    }
    FUZZ_CHECK(next == count);
    return 0;
}
