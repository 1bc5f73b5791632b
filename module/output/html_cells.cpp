/* html_cells.cpp - splitting report rows into cells and building header
 * cells from heading lines, in the caller's fixed buffers. */
#include "html_cells.h"

#include <string.h>

const char kEmptyCellText[] = "   ";

namespace {

/* Start of text after every leading filler, tabs included. */
char *SkipFillers(char *text)
{
    while (IsCellFiller(*text))
        ++text;
    return text;
}

/* Start of text after leading fillers other than tab. */
char *SkipFillersButTab(char *text)
{
    while (*text != '\t' && IsCellFiller(*text))
        ++text;
    return text;
}

void TrimCell(char *cell)
{
    size_t length = strlen(cell);
    while (length >= 2 && IsCellFiller(cell[length - 1]))
        cell[--length] = '\0';
}

/* Appends text to the terminated string in buffer (size bytes), cut to fit. */
void AppendBounded(char *buffer, size_t size, const char *text)
{
    if (size == 0)
        return;
    size_t used = strlen(buffer);
    while (*text && used + 1 < size)
        buffer[used++] = *text++;
    buffer[used] = '\0';
}

} // namespace

int IsCellFiller(char c)
{
    const unsigned char code = (unsigned char)c;
    return (code >= 1 && code <= 32) || code == ':';
}

int SplitRowCells(char *row, const char **cells, int maxCells)
{
    if (maxCells < 1)
        return 0;
    char *current = SkipFillers(row);
    cells[0] = current;
    int count = 1;
    while (count < maxCells) {
        char *tab = strchr(current, '\t');
        if (!tab)
            break;
        *tab = '\0';
        char *next = SkipFillersButTab(tab + 1);
        TrimCell(current);
        /* The next cell still runs to the end of the row: this strips the
         * fillers, trailing tabs included, from the end of the whole rest. */
        TrimCell(next);
        cells[count++] = next;
        current = next;
    }
    for (int i = 0; i < count; ++i) {
        if (cells[i][0] == '\0')
            cells[i] = kEmptyCellText;
    }
    return count;
}

int BuildHeaderColumns(const char *first, const char *second, char *work, size_t workSize,
                       char *columns, int maxColumns, size_t columnSize)
{
    if (workSize == 0 || columnSize == 0 || maxColumns < 1)
        return 0;
    for (int i = 0; i < maxColumns; ++i)
        columns[(size_t)i * columnSize] = '\0';

    int count = 0;
    const char *lines[2] = {first ? first : "", second};
    for (int line = 0; line < 2 && lines[line]; ++line) {
        work[0] = '\0';
        AppendBounded(work, workSize, lines[line]);
        char *piece = SkipFillers(work);
        for (int column = 0; *piece && column < maxColumns; ++column) {
            char *next = piece + strlen(piece);
            char *tab = column < maxColumns - 1 ? strchr(piece, '\t') : NULL;
            if (tab) {
                *tab = '\0';
                next = SkipFillersButTab(tab + 1);
                TrimCell(next);
            }
            TrimCell(piece);
            char *title = columns + (size_t)column * columnSize;
            AppendBounded(title, columnSize, piece);
            if (line == 0)
                AppendBounded(title, columnSize, " ");
            if (column + 1 > count)
                count = column + 1;
            piece = next;
        }
    }
    for (int i = 0; i < count; ++i) {
        char *title = columns + (size_t)i * columnSize;
        if (title[0] == '\0')
            AppendBounded(title, columnSize, " ");
    }
    return count;
}
