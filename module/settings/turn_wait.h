/* turn_wait.h - how long a file-mode copy waits for its turn at the output
 * file: the text of iOutputTurnWait ([SETTINGS] of the module's settings
 * file, settings_file.h) made into seconds. Plain logic: no <windows.h>. */
#ifndef TALVIDRA_TURN_WAIT_H
#define TALVIDRA_TURN_WAIT_H

enum {
    /* A copy without its turn after the wait writes nothing, so the wait
     * must outlast the longest run before it: the largest report measured
     * (100 drives of 30 attributes into an INI results file) takes 330 s
     * under Wine, and fifteen minutes cover nearly three such runs, drives
     * in standby spinning up for their first SMART command included. An
     * integrator with larger machines sets more, one that wants a quicker
     * answer less, up to one day. */
    TURN_WAIT_DEFAULT_SECONDS = 900,
    TURN_WAIT_LONGEST_SECONDS = 86400,
    /* The buffer the value is read into, terminator included. */
    TURN_WAIT_TEXT_SIZE = 32
};

/* The seconds the value gives: a plain decimal of 0 to 86,400, i.e. one or
 * more digits 0-9 and nothing else (leading zeros allowed, read as decimal),
 * with blanks and tabs around it dropped. Anything else counts as 900: an
 * empty or missing value (NULL), a sign, a blank inside, hexadecimal, a
 * fraction, trailing letters, a number above 86,400, and a text of
 * TURN_WAIT_TEXT_SIZE - 1 characters or more, which may have been cut. */
unsigned long TurnWaitSeconds(const char *text);

#endif
