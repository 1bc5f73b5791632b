/* results.c - reading back what the module wrote: the INI results line by
 * line, a report's drive headings, the description entries of the module's
 * resources. */
#include "results.h"

#include <stdio.h>
#include <string.h>

/* Takes the decimal number at *text, moving past it; -1 when none. */
static int TakeNumber(const char **text)
{
    int value = 0, digits = 0;
    while (**text >= '0' && **text <= '9' && digits < 6) {
        value = value * 10 + (**text - '0');
        ++*text;
        ++digits;
    }
    return digits ? value : -1;
}

/* Files one "key=value" line of section Settings into the summary. */
static void TakeResultLine(const char *line, IniSummary *summary)
{
    const char *equals = strchr(line, '=');
    const char *value, *rest;
    DriveSummary *drive;
    int index;
    size_t keyLength;

    if (!equals)
        return;
    value = equals + 1;
    keyLength = (size_t)(equals - line);
    if (keyLength > 7 && strncmp(line, "bDrive", 6) == 0)
        rest = line + 6;
    else if (keyLength > 8 && (strncmp(line, "dwDrive", 7) == 0))
        rest = line + 7;
    else if (keyLength > 8 && (strncmp(line, "szDrive", 7) == 0))
        rest = line + 7;
    else
        return;   /* a device-wide key, or one of the NT interface keys */
    index = TakeNumber(&rest);
    if (index < 0 || *rest != '_')
        return;
    if (index >= MAX_SUMMARY_DRIVES) {
        ++summary->ignoredKeys;
        return;
    }
    drive = &summary->drive[index];
    ++rest;
    if (strncmp(rest, "SmartInfoAvailable=", 19) == 0) {
        if (!drive->present)
            ++summary->drives;
        drive->present = TRUE;
        drive->answered = value[0] == '1';
    } else if (strncmp(rest, "PredictiveFailures=", 19) == 0) {
        drive->verdict = value[0] == '1' ? 1 : 0;
    } else if (strncmp(rest, "ExcdgDesLife=", 13) == 0) {
        drive->exceedsDesignLife = value[0] == '1';
    } else if (strncmp(rest, "PredictingDataLoss=", 19) == 0) {
        drive->predictsDataLoss = value[0] == '1';
    } else if (strncmp(rest, "Atr", 3) == 0) {
        const char *field;
        rest += 3;
        if (TakeNumber(&rest) < 0 || *rest != '_')
            return;
        field = rest + 1;
        if (strncmp(field, "AtrID=", 6) == 0)
            ++drive->attributes;
        else if (strncmp(field, "Status=", 7) == 0 && strcmp(value, "Failed") == 0)
            ++drive->failed;
    }
}

void ReadIniResults(const char *path, IniSummary *summary)
{
    /* A key line is at most about 60 characters; a longer line (a text
     * value from an override library) is read on to its end and skipped. */
    char line[512];
    BOOL inSettings = FALSE;
    FILE *file;
    int i;

    ZeroMemory(summary, sizeof *summary);
    for (i = 0; i < MAX_SUMMARY_DRIVES; ++i)
        summary->drive[i].verdict = -1;
    file = fopen(path, "r");
    if (!file)
        return;
    summary->fileFound = TRUE;
    while (fgets(line, sizeof line, file)) {
        size_t length = strlen(line);
        if (length && line[length - 1] != '\n' && !feof(file)) {
            int c;
            while ((c = fgetc(file)) != EOF && c != '\n')
                ;
            continue;
        }
        while (length && (line[length - 1] == '\n' || line[length - 1] == '\r'))
            line[--length] = '\0';
        if (line[0] == '[')
            inSettings = lstrcmpiA(line, "[Settings]") == 0;
        else if (inSettings)
            TakeResultLine(line, summary);
    }
    fclose(file);
}

BOOL ReportNamesADrive(const char *text)
{
    static const char word[] = "drive ";
    const char *p;
    for (p = text; *p; ++p) {
        int k = 0;
        while (word[k] && p[k] && (p[k] | 0x20) == word[k])
            ++k;
        if (!word[k] && p[k] >= '0' && p[k] <= '9')
            return TRUE;
    }
    return FALSE;
}

char *ReadWholeFile(const char *path)
{
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0,
                              NULL);
    DWORD size, read = 0;
    char *text;

    if (file == INVALID_HANDLE_VALUE)
        return NULL;
    size = GetFileSize(file, NULL);
    text = size == INVALID_FILE_SIZE ? NULL : (char *)HeapAlloc(GetProcessHeap(), 0, size + 1);
    if (text && (!ReadFile(file, text, size, &read, NULL) || read != size)) {
        HeapFree(GetProcessHeap(), 0, text);
        text = NULL;
    }
    CloseHandle(file);
    if (text)
        text[size] = '\0';
    return text;
}

void ReadDescriptionEntry(HMODULE moduleFile, int language, int n, char *out, int outSize)
{
    /* Below 3000, language L keeps entry n at n + 100 x L. */
    out[0] = '\0';
    if (language > 0 && language <= 24 &&
        LoadStringA(moduleFile, (UINT)(n + 100 * language), out, outSize) > 0)
        return;
    if (LoadStringA(moduleFile, (UINT)n, out, outSize) <= 0)
        out[0] = '\0';
}
