/* html_writer.cpp - the HTML report file: snippets of the host's mark-up INI
 * and report text appended piece by piece to szOutputFile.
 *
 * The module knows the report's structure (header, headings, tables, rows,
 * footer) but none of its mark-up: each snippet is read afresh from
 * "BRMRW32H.INI" in the module's folder whenever it is written, and the file
 * (made before the report starts) is opened and closed again for every
 * piece, so no handle stays open. A piece that cannot be written whole is
 * the sink's failure (sink_failure.h): nothing more is appended. */
#include "html_writer.h"

#include "disk_space.h"
#include "html_cells.h"
#include "platform/platform.h"
#include "sink_failure.h"

namespace {

const char kCodesSection[] = "HTMLCodes";
const char kHeaderSection[] = "HTMLHeader";
const char kFooterSection[] = "HTMLFooter";
const char kLineEnd[] = "\r\n";
const char kTitleSeparator[] = "\r\n<hr>\r\n<br>\r\n";

enum {
    SNIPPET_SIZE = 200,   /* a snippet holds at most 199 characters */
    KEY_SIZE = 16,        /* "EndHeading7", or a line number "%i" */
    HTML_ROW_CELLS = 20,  /* the last cell keeps the rest of a longer row */
    LAST_HEADING_LEVEL = 7,
    ROW_BUFFER_SIZE = 2048,
    HEADER_COLUMNS = 10,
    HEADER_COLUMN_SIZE = 80
};

/* Work buffers of one table heading or row (static: the report path does
 * not allocate). */
char szRowBuffer[ROW_BUFFER_SIZE];
char szColumns[HEADER_COLUMNS][HEADER_COLUMN_SIZE];

/* value receives SNIPPET_SIZE bytes: the key's value, or "" when the file,
 * the section or the key is missing. */
void ReadMarkup(const ModuleContext *ctx, const char *section, const char *key, char *value)
{
    GetPrivateProfileStringA(section, key, "", value, SNIPPET_SIZE,
                             ModulePath(ctx->hInstance, MARKUP_INI_NAME));
}

} // namespace

LONG nHtmlTables;

int AppendToOutputFile(ModuleContext *ctx, const char *text)
{
    if (!ctx->bFileOutput || !text || !text[0] || SinkFailed())
        return 1;
    /* The file is there before the first piece: one that cannot be opened
     * was taken away, and a new one would hold only the report's rest. */
    HFILE file = _lopen(ctx->szOutputFile, OF_WRITE);
    if (file == HFILE_ERROR) {
        NoteSinkFailure("the file cannot be opened", GetLastError());
        return 1;
    }
    const UINT length = (UINT)lstrlenA(text);
    SetLastError(0);
    const bool written = _llseek(file, 0, FILE_END) != HFILE_ERROR &&
                         _lwrite(file, text, length) == length;
    DWORD writeError = written ? 0 : GetLastError();
    const bool closed = _lclose(file) != HFILE_ERROR;
    if (!written || !closed) {
        /* A write cut short for want of space may set no error code. */
        if (!written && writeError == 0 && DiskIsFull(ctx->szOutputFile))
            writeError = ERROR_DISK_FULL;
        NoteSinkFailure("a write failed", written ? GetLastError() : writeError);
        return 1;
    }
    return 0;
}

int HtmlWriteCode(ModuleContext *ctx, const char *key)
{
    char snippet[SNIPPET_SIZE];
    ReadMarkup(ctx, kCodesSection, key, snippet);
    return snippet[0] ? AppendToOutputFile(ctx, snippet) : 1;
}

int HtmlWriteSection(ModuleContext *ctx, const char *section)
{
    for (int number = 1;; ++number) {
        char key[KEY_SIZE];
        char line[SNIPPET_SIZE];
        wsprintfA(key, "%i", number);
        ReadMarkup(ctx, section, key, line);
        if (!line[0])
            break;
        AppendToOutputFile(ctx, line);
        AppendToOutputFile(ctx, kLineEnd);
    }
    return 0;
}

void HtmlHeadingOpen(ModuleContext *ctx, int level)
{
    char key[KEY_SIZE];
    wsprintfA(key, "Heading%i", level);
    HtmlWriteCode(ctx, key);
}

void HtmlHeadingClose(ModuleContext *ctx, int level)
{
    char key[KEY_SIZE];
    wsprintfA(key, "EndHeading%i", level);
    HtmlWriteCode(ctx, key);
    AppendToOutputFile(ctx, level == 1 ? kTitleSeparator : kLineEnd);
}

int HtmlWriteBlock(ModuleContext *ctx, const char *text, int kind)
{
    if (kind == HTML_BLOCK_HEADER) {
        HtmlWriteSection(ctx, kHeaderSection);
    } else if (kind == HTML_BLOCK_FOOTER) {
        HtmlWriteSection(ctx, kFooterSection);
    } else {
        const int level = kind >= 1 && kind <= 6 ? kind : LAST_HEADING_LEVEL;
        HtmlHeadingOpen(ctx, level);
        AppendToOutputFile(ctx, text);
        HtmlHeadingClose(ctx, level);
    }
    return 0;
}

int HtmlTableOpen(ModuleContext *ctx, int n, const char *const *headers)
{
    ctx->bTableLineHeader = 0;
    ++nHtmlTables;
    HtmlWriteCode(ctx, "Table");
    AppendToOutputFile(ctx, kLineEnd);
    const int count = headers ? n : 0;
    for (int i = 0; i < count; ++i) {
        HtmlWriteCode(ctx, "TableHeader");
        AppendToOutputFile(ctx, headers[i]);
        HtmlWriteCode(ctx, "EndTableHeader");
        AppendToOutputFile(ctx, kLineEnd);
    }
    return 0;
}

int HtmlTableBegin(ModuleContext *ctx, int n, const char *const *headers)
{
    const int result = HtmlTableOpen(ctx, n, headers);
    ctx->bTableLineHeader = 1;
    return result;
}

int HtmlTableBeginText(ModuleContext *ctx, const char *first, const char *second)
{
    const int count = BuildHeaderColumns(first, second, szRowBuffer, sizeof szRowBuffer,
                                         &szColumns[0][0], HEADER_COLUMNS, HEADER_COLUMN_SIZE);
    const char *headers[HEADER_COLUMNS];
    for (int i = 0; i < count; ++i)
        headers[i] = szColumns[i];
    return HtmlTableOpen(ctx, count, headers);
}

int HtmlTableCells(ModuleContext *ctx, int n, const char *const *cells)
{
    AppendToOutputFile(ctx, kLineEnd);
    HtmlWriteCode(ctx, "TableRecord");
    AppendToOutputFile(ctx, kLineEnd);
    for (int i = 0; i < n; ++i) {
        const bool lineHeader = ctx->bTableLineHeader && i == 0;
        HtmlWriteCode(ctx, lineHeader ? "TableLineHeader" : "TableItem");
        AppendToOutputFile(ctx, cells[i]);
        HtmlWriteCode(ctx, lineHeader ? "EndTableLineHeader" : "EndTableItem");
        AppendToOutputFile(ctx, kLineEnd);
    }
    HtmlWriteCode(ctx, "EndTableRecord");
    AppendToOutputFile(ctx, kLineEnd);
    return 0;
}

int HtmlTableRow(ModuleContext *ctx, const char *row)
{
    lstrcpynA(szRowBuffer, row ? row : "", sizeof szRowBuffer);
    return HtmlSplitRow(ctx, szRowBuffer);
}

int HtmlSplitRow(ModuleContext *ctx, char *row)
{
    const char *cells[HTML_ROW_CELLS];
    const int count = SplitRowCells(row, cells, HTML_ROW_CELLS);
    return HtmlTableCells(ctx, count, cells);
}

int HtmlTableEnd(ModuleContext *ctx)
{
    if (nHtmlTables <= 0)
        return 1;
    --nHtmlTables;
    HtmlWriteCode(ctx, "EndTable");
    AppendToOutputFile(ctx, kLineEnd);
    ctx->bTableLineHeader = 0;
    return 0;
}
