/* override_table_fuzz.cpp - the answer table of the test override library,
 * any bytes, in a block of exactly its size without a terminator. Ids are
 * looked up that the module asks for (texts from 3000 up, the window title,
 * the attribute texts), ids from the input's first bytes, and ids beyond
 * 32 bits' worth of digits, into buffers of several sizes.
 *
 * Checked besides the sanitizers: a found text is terminated within the
 * buffer and is the same text, only shorter, in a smaller buffer; an id not
 * found answers 1 and leaves the buffer alone; a buffer of size 0 is never
 * written; and the answer does not depend on the buffer size. */
#include "fuzz_support.h"
#include "override_table.h"

namespace {

const size_t kSizes[] = {0, 1, 2, 7, 100, 260};
const uint8_t kUntouched = 0xA5;

void CheckId(const char *table, size_t size, unsigned id)
{
    OverrideAnswer first = {false, 0};
    std::string previous;
    bool previousWhole = false;
    for (size_t i = 0; i < sizeof kSizes / sizeof kSizes[0]; ++i) {
        const size_t bufferSize = kSizes[i];
        /* One byte more than the unit is given, to see a write past it. */
        std::unique_ptr<char[]> buffer(new char[bufferSize + 1]);
        memset(buffer.get(), kUntouched, bufferSize + 1);
        const OverrideAnswer answer = LookupOverride(table, size, id, buffer.get(), bufferSize);
        FUZZ_CHECK((uint8_t)buffer[bufferSize] == kUntouched);
        if (i == 0)
            first = answer;
        FUZZ_CHECK(answer.found == first.found && answer.result == first.result);
        if (!answer.found) {
            FUZZ_CHECK(answer.result == 1);
            for (size_t k = 0; k < bufferSize; ++k)
                FUZZ_CHECK((uint8_t)buffer[k] == kUntouched);
            continue;
        }
        if (bufferSize == 0) {
            FUZZ_CHECK((uint8_t)buffer[0] == kUntouched);
            continue;
        }
        FUZZ_CHECK(IsTerminatedWithin(buffer.get(), bufferSize));
        const std::string text = buffer.get();
        /* A larger buffer keeps more of the same text, and a text that was
         * whole stays as it is. */
        FUZZ_CHECK(StartsWith(text, previous));
        if (previousWhole)
            FUZZ_CHECK(text == previous);
        previousWhole = text.size() < bufferSize - 1;
        previous = text;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::unique_ptr<char[]> table(new char[size]);
    memcpy(table.get(), data, size);

    static const unsigned kIds[] = {0, 1, 3000, 3001, 3050, 3051, 3209, 3215, 4051, 65535,
                                    4294967295u};
    for (unsigned id : kIds)
        CheckId(table.get(), size, id);
    unsigned fromInput = 0;
    memcpy(&fromInput, data, size < sizeof fromInput ? size : sizeof fromInput);
    CheckId(table.get(), size, fromInput);
    CheckId(table.get(), size, fromInput % 10000);
    return 0;
}
