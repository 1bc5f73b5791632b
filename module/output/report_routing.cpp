/* report_routing.cpp - the report text entry points: each hands its text to
 * the HTML file writer when bFileOutput is set and to the text list
 * otherwise, so neither sink needs to know the other. */
#include "report_routing.h"

#include "html_writer.h"
#include "list_sink.h"

namespace {

enum {
    HEADING_SIZE = 256   /* work buffer of one heading piece, terminator included */
};

/* Copies the longest run of whole characters of text that fits piece
 * (HEADING_SIZE bytes), in capitals; returns where the rest of text starts.
 * Pieces end between characters, so a double-byte character is never cut. */
const char *TakeHeadingPiece(char *piece, const char *text)
{
    const char *end = text;
    while (*end) {
        const char *next = CharNextA(end);
        if (next - text > HEADING_SIZE - 1)
            break;
        end = next;
    }
    const DWORD length = (DWORD)(end - text);
    CopyMemory(piece, text, length);
    piece[length] = '\0';
    CharUpperBuffA(piece, length);
    return end;
}

} // namespace

int ReportText(ModuleContext *ctx, const char *text)
{
    if (ctx->bFileOutput)
        return AppendToOutputFile(ctx, text);
    return ListAppendText(ctx, text);
}

/* A heading in capitals: in the list on a line of its own followed by a
 * blank line, in the HTML file as a level-1 heading. A heading longer than
 * the work buffer is written in consecutive pieces, so none of it is lost. */
int ReportHeading(ModuleContext *ctx, const char *text)
{
    const bool file = ctx->bFileOutput != 0;
    int (*write)(ModuleContext *, const char *) = file ? AppendToOutputFile : ListAppendText;
    if (file)
        HtmlHeadingOpen(ctx, 1);
    else
        ListAppendText(ctx, "\r\n");
    const char *rest = text ? text : "";
    do {
        char piece[HEADING_SIZE];
        rest = TakeHeadingPiece(piece, rest);
        write(ctx, piece);
    } while (*rest);
    if (file)
        HtmlHeadingClose(ctx, 1);
    else
        ListAppendText(ctx, "\r\n\r\n");
    return 0;
}

/* In the HTML file a header, footer or heading block; in the text list a
 * heading, and no header or footer. */
int ReportHtmlBlock(ModuleContext *ctx, const char *text, int kind)
{
    if (!ctx->bFileOutput) {
        if (kind == HTML_BLOCK_HEADER || kind == HTML_BLOCK_FOOTER)
            return 1;
        return ReportHeading(ctx, text);
    }
    return HtmlWriteBlock(ctx, text, kind);
}
