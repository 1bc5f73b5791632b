/* ini_scan.h - reads an INI file's bytes line by line, as the profile calls
 * leave them, for the check that a results file on disk is whole
 * (ini_whole.h): where a given key line lies, whether a given pair of lines
 * follows one another, and what the last lines are and where they start.
 *
 * A line is compared without the blanks around it (space, tab, CR, VT, FF
 * and the DOS end-of-file mark 0x1A, which the profile calls drop too);
 * lines holding only blanks are skipped. A line longer than
 * INI_SCAN_LINE_SIZE - 1 characters is kept cut and marked so, and matches
 * nothing. A UTF-8 byte-order mark at the start is skipped. Plain logic: no
 * <windows.h>. */
#ifndef TALVIDRA_INI_SCAN_H
#define TALVIDRA_INI_SCAN_H

#include <stddef.h>

enum { INI_SCAN_LINE_SIZE = 160, INI_SCAN_LAST_LINES = 3 };

struct IniScanLine {
    char text[INI_SCAN_LINE_SIZE]; /* without the blanks around it, terminated */
    int cut;                       /* longer than text holds */
    unsigned long start;           /* offset of the line's first byte */
    unsigned long end;             /* offset after its line end */
};

struct IniScan {
    /* What is looked for (set by IniScanStart). */
    const char *section; /* the key's section, e.g. "Settings" */
    const char *key;     /* a key of it, or NULL */
    const char *value;   /* the key's value as it was written */
    const char *first;   /* a pair of lines: first, then second at once after */
    const char *second;
    /* What was found. */
    int keyFound;   /* "key=value" under a header of section */
    int pairFound;  /* first, and second as the next line that is not blank */
    int lineCount;  /* lines that are not blank */
    IniScanLine last[INI_SCAN_LAST_LINES]; /* last[0] the last line, last[1] the one before... */
    /* Reading state. */
    unsigned long offset;
    IniScanLine current;
    int inSection;
    int inLine;
};

/* Starts a scan; any of the texts may be NULL (not looked for). */
void IniScanStart(IniScan *scan, const char *section, const char *key, const char *value,
                  const char *first, const char *second);
/* The file's next bytes. */
void IniScanFeed(IniScan *scan, const char *bytes, size_t count);
/* After the last bytes: a last line without its line end counts too. */
void IniScanEnd(IniScan *scan);
/* The last two lines that are not blank are first, then second (as given
 * to IniScanStart). */
int IniScanEndsWithPair(const IniScan *scan);

#endif
