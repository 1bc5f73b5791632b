/* list_sink.h - the text-list sink: appends report text to a multi-line
 * edit control (ours or the host's). With bFileOutput set the text entry
 * points hand their text to the HTML writer instead. */
#ifndef TALVIDRA_LIST_SINK_H
#define TALVIDRA_LIST_SINK_H

#include "module_context.h"

int ListAppendText(ModuleContext *ctx, const char *text);
int ReportText(ModuleContext *ctx, const char *text);
int ReportClear(ModuleContext *ctx);
int ReportHeading(ModuleContext *ctx, const char *text);
/* tabStops: entries ended by 0; at most the first 20 are used. */
int ReportTabStops(ModuleContext *ctx, const int *tabStops);
int ReportFreeze(ModuleContext *ctx, int bFreeze);

#endif
