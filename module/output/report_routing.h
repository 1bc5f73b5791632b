/* report_routing.h - where a piece of report text goes: with bFileOutput
 * set to the HTML file writer, else to the text list. The survey and the
 * report run write through these; each sink stays in its own file. */
#ifndef TALVIDRA_REPORT_ROUTING_H
#define TALVIDRA_REPORT_ROUTING_H

#include "html_writer.h"
#include "module_context.h"

int ReportText(ModuleContext *ctx, const char *text);
int ReportHeading(ModuleContext *ctx, const char *text);
/* kind: HTML_BLOCK_HEADER, HTML_BLOCK_FOOTER or a heading level (html_writer.h). */
int ReportHtmlBlock(ModuleContext *ctx, const char *text, int kind);

#endif
