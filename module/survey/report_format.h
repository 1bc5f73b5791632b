/* report_format.h - report lines and attribute rows built in fixed buffers.
 *
 * The texts come from the string tables or from the override library, so a
 * text may be longer than the line buffer or hold '%' sequences of its own.
 * Every function here writes at most size bytes, terminator included, and
 * expands nothing but "%i"/"%d" (the next value) and "%%" (one '%'). A line
 * that has to be cut keeps its closing line end (the run of CR/LF characters
 * the text ends with), so the next line of the report still starts on a line
 * of its own. Plain logic: no <windows.h>. */
#ifndef TALVIDRA_REPORT_FORMAT_H
#define TALVIDRA_REPORT_FORMAT_H

#include <stddef.h>
#include <stdint.h>

enum { REPORT_LINE_SIZE = 100 };

/* text copied into line, cut if needed. */
void CopyReportLine(char *line, size_t size, const char *text);

/* format with its "%i"/"%d" replaced by values[0], values[1], ... in turn;
 * a conversion without a value left, and every other '%' sequence, is copied
 * as it stands. */
void FormatReportLine(char *line, size_t size, const char *format, const int *values, int count);

/* An attribute row "method\tid\tvalue\tthreshold\tstatus\t\r\n". The numbers,
 * the tabs and the line end are always kept; when the two texts do not fit
 * together, the longer ones are cut so that each keeps at least half of the
 * room left for texts. */
void FormatAttributeRow(char *row, size_t size, const char *method, uint8_t id, uint8_t value,
                        uint8_t threshold, const char *status);

#endif
