/* report_row.cpp - a table line to the HTML table or the text list. */
#include "report_row.h"

#include "html_writer.h"
#include "report_routing.h"
#include "run_flags.h"

void ReportRowLine(const char *line)
{
    if (bHtmlReport)
        HtmlTableRow(&g_Context, line);
    if (bListReport)
        ReportText(&g_Context, line);
}
