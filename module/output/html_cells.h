/* html_cells.h - the cell rules of the HTML report: a report row split at its
 * tabs into table cells, and header-cell texts built from one or two lines of
 * tab-separated column titles. Plain logic: no <windows.h>.
 *
 * A filler is a character with a code from 1 to 32 (control characters,
 * space, tab) or a colon; characters from 128 up are no fillers. Trimming a
 * cell removes fillers from its end while it is at least 2 characters long,
 * so its first character always stays. */
#ifndef TALVIDRA_HTML_CELLS_H
#define TALVIDRA_HTML_CELLS_H

#include <stddef.h>

/* Text of a cell that is empty after splitting: three spaces. */
extern const char kEmptyCellText[];

int IsCellFiller(char c);

/* Splits row in place at its tabs and stores up to maxCells cell pointers in
 * cells; returns the cell count, from 1 to maxCells (0 when maxCells < 1).
 * Each pointer points into row, or to kEmptyCellText for an empty cell. A row
 * that would give more cells keeps the rest of the row, tabs included, in the
 * last cell. */
int SplitRowCells(char *row, const char **cells, int maxCells);

/* Builds the header texts of a table from first and, when not null, second
 * (a null first counts as an empty line). Each line is copied into work
 * (workSize bytes), cut to workSize - 1 characters; piece k of a line goes to
 * column k, pieces of the first line followed by one space. columns holds
 * maxColumns buffers of columnSize bytes one after the other; every text is
 * cut to columnSize - 1 characters. From the last column on, the rest of a
 * line stays in that column. Returns the number of columns, at most
 * maxColumns; each counted column holds at least one character. */
int BuildHeaderColumns(const char *first, const char *second, char *work, size_t workSize,
                       char *columns, int maxColumns, size_t columnSize);

#endif
