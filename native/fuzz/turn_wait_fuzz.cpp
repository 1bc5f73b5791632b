/* turn_wait_fuzz.cpp - the value of iOutputTurnWait in the module's settings
 * file, as the profile call hands it on: the input up to its first NUL, cut
 * to the TURN_WAIT_TEXT_SIZE - 1 characters the call's buffer holds.
 *
 * Checked besides the sanitizers: the wait is the value itself exactly when
 * the text is one or more decimal digits between blanks and tabs, shorter
 * than the buffer, of a value within 0 to 86,400 (leading zeros allowed);
 * for every other text it is 900. */
#include "settings/turn_wait.h"
#include "fuzz_support.h"

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

/* What the rule says the text gives, worked out on its own. */
unsigned long Expected(const std::string &text)
{
    if (text.size() >= TURN_WAIT_TEXT_SIZE - 1)
        return TURN_WAIT_DEFAULT_SECONDS;
    size_t first = 0, end = text.size();
    while (first < end && IsBlank(text[first]))
        ++first;
    while (end > first && IsBlank(text[end - 1]))
        --end;
    if (first == end)
        return TURN_WAIT_DEFAULT_SECONDS;
    unsigned long long value = 0;
    for (size_t i = first; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return TURN_WAIT_DEFAULT_SECONDS;
        value = value * 10 + (unsigned)(text[i] - '0');
        if (value > TURN_WAIT_LONGEST_SECONDS)
            value = TURN_WAIT_LONGEST_SECONDS + 1;  /* no overflow, still too long */
    }
    return value <= TURN_WAIT_LONGEST_SECONDS ? (unsigned long)value : TURN_WAIT_DEFAULT_SECONDS;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string text = SplitAtNul(data, size, 1)[0].bytes;
    if (text.size() > TURN_WAIT_TEXT_SIZE - 1)
        text.resize(TURN_WAIT_TEXT_SIZE - 1);
    const std::unique_ptr<char[]> copy = TerminatedCopy(text);
    const unsigned long seconds = TurnWaitSeconds(copy.get());
    FUZZ_CHECK(seconds <= TURN_WAIT_LONGEST_SECONDS);
    FUZZ_CHECK(seconds == Expected(text));
    return 0;
}
