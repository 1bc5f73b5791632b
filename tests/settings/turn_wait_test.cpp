// The output-file turn's wait from the text of its setting: a plain decimal
// of 0 to 86,400 is taken, anything else is the default of 900 seconds.
#include <gtest/gtest.h>

#include <string>

#include "settings/turn_wait.h"

namespace {

TEST(TurnWait, PlainDecimalWithinADayElseTheDefault)
{
    const struct {
        const char *text;
        unsigned long seconds;
    } cases[] = {
        {"0", 0},
        {"2", 2},
        {"900", 900},
        {"86400", 86400},
        {"0030", 30},            // leading zeros: still decimal, not octal
        {" 45\t", 45},           // blanks and tabs around the number are dropped
        {"\t \t", 900},
        {"", 900},
        {"86401", 900},
        {"4294967301", 900},     // wraps to 5 in 32 bits
        {"99999999999999999999999999999", 900},
        {"abc", 900},
        {"10abc", 900},
        {"abc10", 900},
        {"0x10", 900},
        {"+5", 900},
        {"-0", 900},
        {"-1", 900},
        {"1 0", 900},            // a blank inside
        {"1.5", 900},
        {"1e3", 900},
        {"\"60\"", 900},         // quotes the profile call did not take off
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(c.seconds, TurnWaitSeconds(c.text));
    }
    EXPECT_EQ(900ul, TurnWaitSeconds(nullptr));
}

TEST(TurnWait, TextThatFillsTheBufferMayBeCutAndCountsAsTheDefault)
{
    /* "0...01" of 30 characters still fits with its terminator; one of 31
     * may be the first 31 of a longer value. */
    const std::string fits = std::string(TURN_WAIT_TEXT_SIZE - 3, '0') + "1";
    const std::string fills = std::string(TURN_WAIT_TEXT_SIZE - 2, '0') + "1";
    EXPECT_EQ(1ul, TurnWaitSeconds(fits.c_str()));
    EXPECT_EQ(900ul, TurnWaitSeconds(fills.c_str()));
}

} // namespace
