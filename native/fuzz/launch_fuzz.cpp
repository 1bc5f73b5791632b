/* launch_fuzz.cpp - the launch command line. The input, up to its first NUL,
 * is the process command line as the host passes it: CommandLineTail finds
 * the tail, which goes to MatchLaunchWord and ParseLaunchValues as the entry
 * point hands it on.
 *
 * Checked besides the sanitizers: the tail lies inside the command line and
 * starts with no blank or tab; the word match agrees with a plain ASCII
 * comparison ignoring case; at most 8 fields are counted, the fields not
 * reached keep what they held, A is one digit, FN is one terminated word of
 * at most 259 characters taken from the tail, and its output lock name is
 * a bounded name without a backslash; and the values read, written back in
 * the launch format, read again to the same count and values. */
#include <stdio.h>
#include <strings.h>

#include "entry/launch_parse.h"
#include "target_file/identity_names.h"
#include "fuzz_support.h"

namespace {

const uint8_t kUntouched = 0xA5;

bool IsScanSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void CheckWord(const char *tail)
{
    LaunchWord expected = LW_OTHER;
    if (strcasecmp(tail, "SELFREPORT") == 0) expected = LW_SELFREPORT;
    else if (strcasecmp(tail, "tulip2") == 0) expected = LW_TULIP2;
    else if (strcasecmp(tail, "tulip3") == 0) expected = LW_TULIP3;
    else if (strcasecmp(tail, "tulip") == 0) expected = LW_TULIP;
    FUZZ_CHECK(MatchLaunchWord(tail) == expected);
}

/* The first `fields` values of v written back in the launch format. */
std::string WriteBack(const LaunchValues &v, int fields)
{
    char numbers[LAUNCH_FIELD_COUNT - 1][16];
    snprintf(numbers[0], sizeof numbers[0], "W=%08X", (unsigned)v.W);
    snprintf(numbers[1], sizeof numbers[1], "X=%04X", (unsigned)v.X);
    snprintf(numbers[2], sizeof numbers[2], "Y=%04X", (unsigned)v.Y);
    snprintf(numbers[3], sizeof numbers[3], "X2=%04X", (unsigned)v.X2);
    snprintf(numbers[4], sizeof numbers[4], "Y2=%04X", (unsigned)v.Y2);
    snprintf(numbers[5], sizeof numbers[5], "A=%d", v.A);
    snprintf(numbers[6], sizeof numbers[6], "F=%08X", (unsigned)v.F);
    std::string text;
    for (int i = 0; i < fields; ++i) {
        if (i > 0)
            text += ' ';
        text += i < LAUNCH_FIELD_COUNT - 1 ? std::string(numbers[i]) : std::string("FN=") + v.FN;
    }
    return text;
}

/* The first `fields` values of a and b are equal. */
bool SameFields(const LaunchValues &a, const LaunchValues &b, int fields)
{
    return (fields < 1 || a.W == b.W) && (fields < 2 || a.X == b.X) && (fields < 3 || a.Y == b.Y) &&
           (fields < 4 || a.X2 == b.X2) && (fields < 5 || a.Y2 == b.Y2) &&
           (fields < 6 || a.A == b.A) && (fields < 7 || a.F == b.F) &&
           (fields < 8 || strcmp(a.FN, b.FN) == 0);
}

/* The output file's lock name: terminated, at most 259 characters, no
 * backslash, and the same for the same path. */
void CheckLockName(const char *path)
{
    char name[OUTPUT_LOCK_NAME_SIZE];
    char again[OUTPUT_LOCK_NAME_SIZE];
    OutputLockName(path, name);
    OutputLockName(path, again);
    FUZZ_CHECK(IsTerminatedWithin(name, sizeof name));
    FUZZ_CHECK(strchr(name, '\\') == NULL);
    FUZZ_CHECK(strcmp(name, again) == 0);
}

void CheckValues(const char *tail)
{
    LaunchValues v;
    memset(&v, kUntouched, sizeof v);
    LaunchValues untouched;
    memset(&untouched, kUntouched, sizeof untouched);

    const int fields = ParseLaunchValues(tail, &v);
    FUZZ_CHECK(fields >= 0 && fields <= LAUNCH_FIELD_COUNT);
    if (fields >= 1)
        FUZZ_CHECK(tail[0] == 'W' && tail[1] == '=');

    /* Fields not reached keep what they held, FN byte for byte. */
    if (fields < 1) FUZZ_CHECK(v.W == untouched.W);
    if (fields < 2) FUZZ_CHECK(v.X == untouched.X);
    if (fields < 3) FUZZ_CHECK(v.Y == untouched.Y);
    if (fields < 4) FUZZ_CHECK(v.X2 == untouched.X2);
    if (fields < 5) FUZZ_CHECK(v.Y2 == untouched.Y2);
    if (fields < 6) FUZZ_CHECK(v.A == untouched.A);
    if (fields < 7) FUZZ_CHECK(v.F == untouched.F);
    if (fields < 8) FUZZ_CHECK(memcmp(v.FN, untouched.FN, sizeof v.FN) == 0);

    if (fields >= 6)
        FUZZ_CHECK(v.A >= 0 && v.A <= 9);
    if (fields == LAUNCH_FIELD_COUNT) {
        FUZZ_CHECK(IsTerminatedWithin(v.FN, sizeof v.FN));
        const size_t length = strlen(v.FN);
        FUZZ_CHECK(length >= 1 && length <= LAUNCH_FN_SIZE - 1);
        for (size_t i = 0; i < length; ++i)
            FUZZ_CHECK(!IsScanSpace(v.FN[i]));
        FUZZ_CHECK(strstr(tail, v.FN) != NULL);
        CheckLockName(v.FN);
    }

    /* Written back in the launch format, the fields read give the same
     * count and values again. */
    for (int kept = 0; kept <= fields; ++kept) {
        const std::string again = WriteBack(v, kept);
        LaunchValues w;
        memset(&w, 0, sizeof w);
        FUZZ_CHECK(ParseLaunchValues(again.c_str(), &w) == kept);
        FUZZ_CHECK(SameFields(v, w, kept));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<FuzzPart> parts = SplitAtNul(data, size, 1);
    const std::unique_ptr<char[]> commandLine = TerminatedCopy(parts[0].bytes);
    const char *start = commandLine.get();
    const size_t length = parts[0].bytes.size();

    const char *tail = CommandLineTail(start);
    FUZZ_CHECK(tail >= start && tail <= start + length);
    FUZZ_CHECK(*tail != ' ' && *tail != '\t');

    CheckWord(tail);
    CheckValues(tail);
    /* The input read as a tail of its own as well, blanks in front included. */
    CheckWord(start);
    CheckValues(start);
    return 0;
}
