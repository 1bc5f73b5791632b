/* results.h - what the example host reads back after a run: the drives of
 * the INI results, whether a text report holds a drive at all, and the
 * module's description entries.
 *
 * The module's exit code says whether its report reached the sink whole; it
 * does not say whether the machine has a SMART device. That is read from
 * the output itself: the INI results of such a machine hold no drive key,
 * and a text or HTML report holds no drive heading ("Drive %i", the same
 * words in every language) but the explanation of the likely causes. */
#ifndef EXAMPLE_HOST_RESULTS_H
#define EXAMPLE_HOST_RESULTS_H

#include <windows.h>

/* The drive indexes the summary keeps (0 to MAX_SUMMARY_DRIVES - 1); keys
 * of higher indexes are counted in ignoredKeys. */
#define MAX_SUMMARY_DRIVES 128

typedef struct {
    BOOL present;          /* the drive has a bDrive%i_SmartInfoAvailable key */
    BOOL answered;         /* ... with the value 1 */
    int verdict;           /* bDrive%i_PredictiveFailures: 0, 1, or -1 when not written */
    int attributes;        /* dwDrive%i_Atr%i_AtrID keys */
    int failed;            /* szDrive%i_Atr%i_Status=Failed */
    BOOL exceedsDesignLife;    /* bDrive%i_ExcdgDesLife=1 */
    BOOL predictsDataLoss;     /* bDrive%i_PredictingDataLoss=1 */
} DriveSummary;

typedef struct {
    BOOL fileFound;
    int drives;            /* drives with a bDrive%i_SmartInfoAvailable key */
    int ignoredKeys;
    DriveSummary drive[MAX_SUMMARY_DRIVES];
} IniSummary;

/* Reads section Settings of the INI results file. */
void ReadIniResults(const char *path, IniSummary *summary);

/* TRUE when the report text holds a drive heading: "Drive", a blank and a
 * digit, in any letter case (the host list writes headings in capitals). */
BOOL ReportNamesADrive(const char *text);

/* The text of a whole file, NUL-terminated, allocated with HeapAlloc on the
 * process heap; NULL when it cannot be read. */
char *ReadWholeFile(const char *path);

/* Description entry n (1 to 6) of the module's program file in the host's
 * language (win.ini, BRMRWIN, CurrentLanguage), else its English entry;
 * "" when the file has neither. */
void ReadDescriptionEntry(HMODULE moduleFile, int language, int n, char *out, int outSize);

#endif
