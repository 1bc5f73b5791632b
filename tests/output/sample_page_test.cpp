/* sample_page_test.cpp - writes a report page with the sample mark-up INI
 * of examples/ (copied beside this program by the build), as the report run
 * and the drive survey would, for the browser check of render_check.sh. The
 * page holds a windows-1252 letter, so the browser shows whether the page's
 * character set is declared right. */
#include <gtest/gtest.h>

#include <string>

#include "output/html_writer.h"
#include "output/module_context.h"
#include "output/report_routing.h"
#include "output_files.h"

namespace {

TEST(SamplePage, WholeReportWithTheSampleMarkup)
{
    ASSERT_TRUE(FileExists(ProgramFolder() + "BRMRW32H.INI"));
    const std::string page = WorkFolder("output_sample") + "\\report.htm";
    /* A file-mode run makes its file before the report starts. */
    ASSERT_TRUE(WriteWholeFile(page, ""));
    g_Context = ModuleContext();
    g_Context.hInstance = GetModuleHandleA(NULL);
    g_Context.bFileOutput = 1;
    lstrcpynA(g_Context.szOutputFile, page.c_str(), MAX_PATH);
    ModuleContext *ctx = &g_Context;

    ReportHtmlBlock(ctx, "", HTML_BLOCK_HEADER);
    ReportHtmlBlock(ctx, " SMART Information", 1);
    ReportHtmlBlock(ctx, "Drive 0", 2);
    ReportHtmlBlock(ctx, " SMART Data Collection Capabilities", 3);
    HtmlTableBegin(ctx, 0, NULL);
    HtmlTableRow(ctx, " SMART Version 1.1\r\n");
    HtmlTableRow(ctx, " Supports SMART Identify Command\r\n");
    HtmlTableRow(ctx, "Pr\xFC" "fung:\tBestanden\r\n");
    HtmlTableEnd(ctx);
    ReportHtmlBlock(ctx, " Check attributes for data integrity threshold", 3);
    HtmlTableBeginText(ctx, " Update Method\tID\tValue\tThreshold\tStatus\r\n", "");
    HtmlTableRow(ctx, "Normal Operation\t1\t100\t6\tPassed\t\r\n");
    HtmlTableRow(ctx, "Normal Operation\t5\t30\t36\tFailed\t\r\n");
    HtmlTableRow(ctx, "Offline Operation\t198\t100\t0\tPassed\t\r\n");
    HtmlTableEnd(ctx);
    ReportHtmlBlock(ctx, " Threshold values are the minimums required for passing results", 4);
    ReportText(ctx, "<p>");
    ReportText(ctx, " SMART drive information is not available.\r\n");
    ReportHtmlBlock(ctx, "", HTML_BLOCK_FOOTER);
    EXPECT_EQ(0, nHtmlTables);

    const std::string bytes = ReadWholeFile(page);
    EXPECT_EQ(0u, bytes.find("<!DOCTYPE html>\r\n"));
    const std::string end = "</html>\r\n";
    ASSERT_GE(bytes.size(), end.size());
    EXPECT_EQ(end, bytes.substr(bytes.size() - end.size()));
    g_Context = ModuleContext();
}

} // namespace
