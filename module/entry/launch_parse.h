/* launch_parse.h - reading the host suite's launch command line.
 *
 * The tail is read against "W=%08lX X=%04X Y=%04X X2=%04X Y2=%04X A=%1i
 * F=%08lX FN=%s" with scanf's rules: literal text must match, a blank in the
 * format matches any run of white space including none, numbers skip white
 * space before them, reading stops at the first mismatch, and the fields
 * assigned are counted. Plain logic: no <windows.h>. */
#ifndef TALVIDRA_LAUNCH_PARSE_H
#define TALVIDRA_LAUNCH_PARSE_H

#include <stdint.h>

/* FN keeps its first 259 characters; longer names are cut. */
enum { LAUNCH_FN_SIZE = 260, LAUNCH_FIELD_COUNT = 8, LAUNCH_MIN_FIELDS = 6 };

struct LaunchValues {
    uint32_t W;   /* host's edit control, 0 = none */
    uint16_t X, Y, X2, Y2;
    int A;
    uint32_t F;   /* launch flags */
    char FN[LAUNCH_FN_SIZE];
};

/* Number of fields assigned (0 to 8); fields not reached keep their value. */
int ParseLaunchValues(const char *tail, LaunchValues *values);

enum LaunchWord { LW_OTHER, LW_SELFREPORT, LW_TULIP, LW_TULIP2, LW_TULIP3 };

/* The whole tail compared, ignoring letter case, with the launch words. */
LaunchWord MatchLaunchWord(const char *tail);

/* The process command line without the program name and the blanks and tabs
 * after it; a quoted program name runs to its closing quote. Trailing blanks
 * stay part of the tail. */
const char *CommandLineTail(const char *commandLine);

#endif
