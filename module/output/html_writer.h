/* html_writer.h - the HTML report writer: appends snippets of the host's
 * mark-up INI and report text, piece by piece, to szOutputFile. */
#ifndef TALVIDRA_HTML_WRITER_H
#define TALVIDRA_HTML_WRITER_H

#include "module_context.h"

/* Kinds of HtmlWriteBlock besides the heading levels 1..7. */
enum { HTML_BLOCK_FOOTER = -1, HTML_BLOCK_HEADER = 0 };

#define MARKUP_INI_NAME "BRMRW32H.INI"

extern LONG nHtmlTables; /* HTML tables opened and not yet closed */

int AppendToOutputFile(ModuleContext *ctx, const char *text);
int HtmlWriteCode(ModuleContext *ctx, const char *key);
int HtmlWriteSection(ModuleContext *ctx, const char *section);
/* The page header, the page footer, or text as a heading of level kind
 * (a level out of 1..6 is 7). */
int HtmlWriteBlock(ModuleContext *ctx, const char *text, int kind);
int HtmlTableOpen(ModuleContext *ctx, int n, const char *const *headers);
int HtmlTableBegin(ModuleContext *ctx, int n, const char *const *headers);
/* second may be NULL: no second heading line. */
int HtmlTableBeginText(ModuleContext *ctx, const char *first, const char *second);
int HtmlTableCells(ModuleContext *ctx, int n, const char *const *cells);
int HtmlTableRow(ModuleContext *ctx, const char *row);
int HtmlSplitRow(ModuleContext *ctx, char *row);
int HtmlTableEnd(ModuleContext *ctx);

/* The snippet that opens a heading of level 1..7, and the one that closes
 * it followed by the line end ("\r\n<hr>\r\n<br>\r\n" after level 1).
 * The report routing writes its headings with them (report_routing.h). */
void HtmlHeadingOpen(ModuleContext *ctx, int level);
void HtmlHeadingClose(ModuleContext *ctx, int level);

#endif
