/* list_sink.h - the text-list sink: appends report text to a multi-line
 * edit control (ours or the host's), clears it, sets its tab stops and
 * freezes its repainting. Which sink a piece of report text goes to is
 * decided in report_routing.h. */
#ifndef TALVIDRA_LIST_SINK_H
#define TALVIDRA_LIST_SINK_H

#include "module_context.h"

/* The text list is out of space: appends do nothing until it is cleared. */
extern BOOL bListFull;

int ListAppendText(ModuleContext *ctx, const char *text);
int ReportClear(ModuleContext *ctx);
/* tabStops: entries ended by 0; at most the first 20 are used. */
int ReportTabStops(ModuleContext *ctx, const int *tabStops);
int ReportFreeze(ModuleContext *ctx, int bFreeze);

#endif
