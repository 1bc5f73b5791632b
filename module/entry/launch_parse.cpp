/* launch_parse.cpp - the launch format read with scanf's rules, the launch
 * words, and the command-line tail. */
#include "launch_parse.h"

namespace {

bool IsScanSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void SkipSpace(const char *&p)
{
    while (IsScanSpace(*p))
        ++p;
}

/* The literal text of the format; blankBefore: the format has a blank in
 * front of it, which matches any run of white space, also none. */
bool MatchLiteral(const char *&p, const char *literal, bool blankBefore = true)
{
    if (blankBefore)
        SkipSpace(p);
    const char *q = p;
    for (; *literal; ++literal, ++q) {
        if (*q != *literal)
            return false;
    }
    p = q;
    return true;
}

/* %<width>X: optional sign and "0x" prefix inside the width, at least one
 * hexadecimal digit; the value is taken modulo 2^32 like strtoul. */
bool ScanHex(const char *&p, int width, uint32_t *value)
{
    SkipSpace(p);
    const char *q = p;
    bool negative = false;
    if (width > 0 && (*q == '+' || *q == '-')) {
        negative = *q == '-';
        ++q;
        --width;
    }
    if (width >= 3 && q[0] == '0' && (q[1] == 'x' || q[1] == 'X') && HexDigitValue(q[2]) >= 0) {
        q += 2;
        width -= 2;
    }
    uint32_t result = 0;
    int digits = 0;
    while (width > 0 && HexDigitValue(*q) >= 0) {
        result = result * 16u + (uint32_t)HexDigitValue(*q);
        ++q;
        --width;
        ++digits;
    }
    if (digits == 0)
        return false;
    *value = negative ? 0u - result : result;
    p = q;
    return true;
}

/* %1i: one character, so a single decimal digit. */
bool ScanOneDigit(const char *&p, int *value)
{
    SkipSpace(p);
    if (*p < '0' || *p > '9')
        return false;
    *value = *p - '0';
    ++p;
    return true;
}

/* %s: a run of non-white-space characters; the first size-1 are kept. */
bool ScanWord(const char *&p, char *out, int size)
{
    SkipSpace(p);
    if (*p == '\0')
        return false;
    int kept = 0;
    for (; *p && !IsScanSpace(*p); ++p) {
        if (kept < size - 1)
            out[kept++] = *p;
    }
    out[kept] = '\0';
    return true;
}

char FoldCase(char c)
{
    return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c;
}

bool EqualsIgnoringCase(const char *a, const char *b)
{
    for (; *a && *b; ++a, ++b) {
        if (FoldCase(*a) != FoldCase(*b))
            return false;
    }
    return *a == *b;
}

} // namespace

int ParseLaunchValues(const char *tail, LaunchValues *values)
{
    const char *p = tail;
    uint32_t number = 0;
    int fields = 0;

    if (!MatchLiteral(p, "W=", false) || !ScanHex(p, 8, &values->W)) return fields;
    ++fields;
    uint16_t *coordinates[] = {&values->X, &values->Y, &values->X2, &values->Y2};
    const char *labels[] = {"X=", "Y=", "X2=", "Y2="};
    for (int i = 0; i < 4; ++i) {
        if (!MatchLiteral(p, labels[i]) || !ScanHex(p, 4, &number)) return fields;
        *coordinates[i] = (uint16_t)number;
        ++fields;
    }
    if (!MatchLiteral(p, "A=") || !ScanOneDigit(p, &values->A)) return fields;
    ++fields;
    if (!MatchLiteral(p, "F=") || !ScanHex(p, 8, &values->F)) return fields;
    ++fields;
    if (!MatchLiteral(p, "FN=") || !ScanWord(p, values->FN, LAUNCH_FN_SIZE)) return fields;
    return ++fields;
}

LaunchWord MatchLaunchWord(const char *tail)
{
    if (EqualsIgnoringCase(tail, "SELFREPORT")) return LW_SELFREPORT;
    if (EqualsIgnoringCase(tail, "tulip2")) return LW_TULIP2;
    if (EqualsIgnoringCase(tail, "tulip3")) return LW_TULIP3;
    if (EqualsIgnoringCase(tail, "tulip")) return LW_TULIP;
    return LW_OTHER;
}

const char *CommandLineTail(const char *commandLine)
{
    const char *p = commandLine;
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p == '"') {
        ++p;
        while (*p && *p != '"')
            ++p;
        if (*p == '"')
            ++p;
    } else {
        while (*p && *p != ' ' && *p != '\t')
            ++p;
    }
    while (*p == ' ' || *p == '\t')
        ++p;
    return p;
}
