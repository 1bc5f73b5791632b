/* turn_wait.cpp - the turn's wait from the setting's text: digits alone,
 * within one day, or the default. */
#include "turn_wait.h"

#include <stddef.h>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

unsigned long TurnWaitSeconds(const char *text)
{
    if (!text)
        return TURN_WAIT_DEFAULT_SECONDS;
    size_t length = 0;
    while (text[length] && length < TURN_WAIT_TEXT_SIZE - 1)
        ++length;
    if (length >= TURN_WAIT_TEXT_SIZE - 1)
        return TURN_WAIT_DEFAULT_SECONDS;
    size_t first = 0;
    while (first < length && IsBlank(text[first]))
        ++first;
    while (length > first && IsBlank(text[length - 1]))
        --length;
    if (first == length)
        return TURN_WAIT_DEFAULT_SECONDS;
    unsigned long seconds = 0;
    for (size_t i = first; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return TURN_WAIT_DEFAULT_SECONDS;
        /* Past the longest wait no digit brings the value back: stop before
         * the product could overflow. */
        seconds = seconds * 10 + (unsigned long)(text[i] - '0');
        if (seconds > TURN_WAIT_LONGEST_SECONDS)
            return TURN_WAIT_DEFAULT_SECONDS;
    }
    return seconds;
}
