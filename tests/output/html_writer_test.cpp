/* html_writer_test.cpp - the HTML writer byte for byte, against a mark-up
 * INI beside this test program whose snippets are short distinct markers. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/html_writer.h"
#include "output/list_sink.h"
#include "output/module_context.h"
#include "output/report_routing.h"
#include "output_files.h"

namespace {

const char kMarkerIni[] =
    "[HTMLCodes]\r\n"
    "Heading1=<h1>\r\nEndHeading1=</h1>\r\n"
    "Heading2=<h2>\r\nEndHeading2=</h2>\r\n"
    "Heading3=<h3>\r\nEndHeading3=</h3>\r\n"
    "Heading4=<h4>\r\nEndHeading4=</h4>\r\n"
    "Heading5=<h5>\r\nEndHeading5=</h5>\r\n"
    "Heading6=<h6>\r\nEndHeading6=</h6>\r\n"
    "Heading7=<h7>\r\nEndHeading7=</h7>\r\n"
    "Table=<T>\r\nEndTable=</T>\r\n"
    "TableHeader=<H>\r\nEndTableHeader=</H>\r\n"
    "TableRecord=<R>\r\nEndTableRecord=</R>\r\n"
    "TableLineHeader=<L>\r\nEndTableLineHeader=</L>\r\n"
    "TableItem=<I>\r\nEndTableItem=</I>\r\n"
    "[HTMLHeader]\r\n1=HEAD-1\r\n2=HEAD-2\r\n"
    "[HTMLFooter]\r\n1=FOOT-1\r\n";

/* A row of plain cells as the marker INI writes it. */
std::string RowMarkup(const std::vector<std::string> &cells)
{
    std::string markup = "\r\n<R>\r\n";
    for (const std::string &cell : cells)
        markup += "<I>" + cell + "</I>\r\n";
    return markup + "</R>\r\n";
}

class HtmlWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Context = ModuleContext();
        g_Context.hInstance = GetModuleHandleA(NULL);
        g_Context.bFileOutput = 1;
        nHtmlTables = 0;
        bListFull = 0;
        output = WorkFolder("output_html") + "\\" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".htm";
        /* The file-mode run makes the file before the report starts. */
        WriteWholeFile(output, "");
        lstrcpynA(g_Context.szOutputFile, output.c_str(), MAX_PATH);
        WriteMarkupIni(kMarkerIni);
    }

    void TearDown() override
    {
        nHtmlTables = 0;
        g_Context = ModuleContext();
    }

    std::string Written() const { return ReadWholeFile(output); }

    std::string output;
};

TEST_F(HtmlWriterTest, SequenceOfLineHeaderTable)
{
    EXPECT_EQ(0, HtmlTableBegin(&g_Context, 0, NULL));
    EXPECT_EQ(1, nHtmlTables);
    EXPECT_EQ(0, HtmlTableRow(&g_Context, "Key:\tValue"));
    EXPECT_EQ(0, HtmlTableEnd(&g_Context));
    EXPECT_EQ(0, nHtmlTables);
    EXPECT_EQ("<T>\r\n"
              "\r\n<R>\r\n<L>Key</L>\r\n<I>Value</I>\r\n</R>\r\n"
              "</T>\r\n",
              Written());
}

TEST_F(HtmlWriterTest, EmptySnippetsAreLeftOut)
{
    WriteMarkupIni("[HTMLCodes]\r\nTable=<T>\r\nTableRecord=<R>\r\nTableItem=\r\n"
                   "EndTableItem=\r\nTableLineHeader=<L>\r\n");
    HtmlTableBegin(&g_Context, 0, NULL);
    HtmlTableRow(&g_Context, "Key:\tValue");
    HtmlTableEnd(&g_Context);
    EXPECT_EQ("<T>\r\n\r\n<R>\r\n<L>Key\r\nValue\r\n\r\n\r\n", Written());
}

TEST_F(HtmlWriterTest, EveryKindOfBlock)
{
    struct Case {
        int kind;
        const char *text;
        const char *expected;
    };
    const Case cases[] = {
        {0, "ignored", "HEAD-1\r\nHEAD-2\r\n"},
        {-1, "ignored", "FOOT-1\r\n"},
        {1, "Title", "<h1>Title</h1>\r\n<hr>\r\n<br>\r\n"},
        {2, "Drive 0", "<h2>Drive 0</h2>\r\n"},
        {3, "Section", "<h3>Section</h3>\r\n"},
        {4, "Notice", "<h4>Notice</h4>\r\n"},
        {5, "Five", "<h5>Five</h5>\r\n"},
        {6, "Six", "<h6>Six</h6>\r\n"},
        {7, "Seven", "<h7>Seven</h7>\r\n"},
        {9, "Nine", "<h7>Nine</h7>\r\n"},
        {-2, "Minus two", "<h7>Minus two</h7>\r\n"},
        {3, "", "<h3></h3>\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        WriteWholeFile(output, "");
        EXPECT_EQ(0, ReportHtmlBlock(&g_Context, c.text, c.kind));
        EXPECT_EQ(c.expected, Written());
    }
}

TEST_F(HtmlWriterTest, RowsSplitIntoCells)
{
    std::string twentyFive;
    std::vector<std::string> twentyFiveCells;
    std::string twenty;
    std::vector<std::string> twentyCells;
    for (int i = 1; i <= 25; ++i) {
        const std::string cell = "c" + std::to_string(i);
        twentyFive += (i > 1 ? "\t" : "") + cell;
        if (i <= 20) {
            twenty += (i > 1 ? "\t" : "") + cell;
            twentyCells.push_back(cell);
        }
        if (i < 20)
            twentyFiveCells.push_back(cell);
    }
    twentyFiveCells.push_back("c20\tc21\tc22\tc23\tc24\tc25");

    struct Case {
        std::string row;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {"A\t", {"A", "   "}},
        /* the lone tab left after the first is a cell's first character,
         * which trimming keeps: the row ends in two empty cells */
        {"A\t\t", {"A", "   ", "   "}},
        {"A\tB\t", {"A", "B"}},
        {"A\t\tB", {"A", "   ", "B"}},
        {"\t\tA\tB", {"A", "B"}},
        {"", {"   "}},
        {"   ", {"   "}},
        {"Key:\tValue:  ", {"Key", "Value"}},
        {" a : b\tc", {"a : b", "c"}},
        {":x:\t:", {"x", "   "}},
        {"A\tB \t \r\n", {"A", "B"}},
        {" SMART Version 1.0\r\n", {"SMART Version 1.0\r\n"}},
        {"Normal Operation\t5\t100\t36\tPassed\t\r\n", {"Normal Operation", "5", "100", "36", "Passed"}},
        /* codes from 128 up are text, not fillers */
        {"\xA0Nr.\xA0\t\xE9t\xE9:", {"\xA0Nr.\xA0", "\xE9t\xE9"}},
        {twenty, twentyCells},
        {twentyFive, twentyFiveCells},
        {std::string(3000, 'x'), {std::string(2047, 'x')}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row.substr(0, 60));
        WriteWholeFile(output, "");
        EXPECT_EQ(0, HtmlTableRow(&g_Context, c.row.c_str()));
        EXPECT_EQ(RowMarkup(c.cells), Written());
    }
}

TEST_F(HtmlWriterTest, HeaderCellsFromHeadingLines)
{
    struct Case {
        std::string first;
        const char *second;
        std::vector<std::string> headers;
    };
    static const std::string longSecond(100, 'y');
    const Case cases[] = {
        {"Attr\tRaw\t", "ID\tValue\tExtra", {"Attr ID", "Raw Value", "Extra"}},
        {"A\t\tC", NULL, {"A ", " ", "C "}},
        {" Update Method\tID\tValue\tThreshold\tStatus\r\n", "",
         {"Update Method ", "ID ", "Value ", "Threshold ", "Status "}},
        {"A", "x\t\tz", {"A x", " ", "z"}},
        {"", NULL, {}},
        /* from the tenth column on the rest of the line stays in the tenth */
        {"a\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl", NULL,
         {"a ", "b ", "c ", "d ", "e ", "f ", "g ", "h ", "i ", "j\tk\tl "}},
        /* titles are cut to 79 characters */
        {std::string(100, 'x'), NULL, {std::string(79, 'x')}},
        {"A", longSecond.c_str(), {"A " + std::string(77, 'y')}},
        /* each line is cut to 2047 characters before it is split */
        {std::string(2040, ' ') + "ABCDEFGHIJ", NULL, {"ABCDEFG "}},
        {std::string(2047, ' ') + "Z\tW", NULL, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first.substr(0, 60));
        WriteWholeFile(output, "");
        g_Context.bTableLineHeader = 1;
        EXPECT_EQ(0, HtmlTableBeginText(&g_Context, c.first.c_str(), c.second));
        EXPECT_EQ(0, g_Context.bTableLineHeader);
        std::string expected = "<T>\r\n";
        for (const std::string &header : c.headers)
            expected += "<H>" + header + "</H>\r\n";
        EXPECT_EQ(expected, Written());
        EXPECT_EQ(0, HtmlTableEnd(&g_Context));
    }
}

TEST_F(HtmlWriterTest, TextTableHasNoLineHeaders)
{
    HtmlTableBeginText(&g_Context, "Name\tValue", NULL);
    HtmlTableRow(&g_Context, "a\tb");
    EXPECT_EQ("<T>\r\n<H>Name </H>\r\n<H>Value </H>\r\n" + RowMarkup({"a", "b"}), Written());
}

TEST_F(HtmlWriterTest, SurplusTableEndsWriteNothing)
{
    EXPECT_EQ(1, HtmlTableEnd(&g_Context));
    EXPECT_EQ("", Written());
    HtmlTableBegin(&g_Context, 0, NULL);
    HtmlTableBegin(&g_Context, 0, NULL);
    EXPECT_EQ(2, nHtmlTables);
    EXPECT_EQ(0, HtmlTableEnd(&g_Context));
    EXPECT_EQ(0, g_Context.bTableLineHeader);
    EXPECT_EQ(0, HtmlTableEnd(&g_Context));
    EXPECT_EQ(1, HtmlTableEnd(&g_Context));
    EXPECT_EQ(0, nHtmlTables);
    EXPECT_EQ("<T>\r\n<T>\r\n</T>\r\n</T>\r\n", Written());
}

TEST_F(HtmlWriterTest, MissingMarkupIniLeavesOnlyTextAndLineEnds)
{
    DeleteMarkupIni();
    EXPECT_EQ(0, ReportHtmlBlock(&g_Context, "", HTML_BLOCK_HEADER));
    EXPECT_EQ(0, ReportHtmlBlock(&g_Context, "Title", 1));
    EXPECT_EQ(0, HtmlTableBegin(&g_Context, 0, NULL));
    EXPECT_EQ(0, HtmlTableRow(&g_Context, "A"));
    EXPECT_EQ(0, HtmlTableEnd(&g_Context));
    EXPECT_EQ(0, ReportHtmlBlock(&g_Context, "", HTML_BLOCK_FOOTER));
    EXPECT_EQ("Title\r\n<hr>\r\n<br>\r\n\r\n\r\n\r\nA\r\n\r\n\r\n", Written());
}

TEST_F(HtmlWriterTest, NumberedLinesStopAtTheFirstGap)
{
    WriteMarkupIni("[HTMLHeader]\r\n2=second\r\n3=third\r\n"
                   "[HTMLFooter]\r\n1=one\r\n2=\r\n3=three\r\n");
    EXPECT_EQ(0, ReportHtmlBlock(&g_Context, "", HTML_BLOCK_HEADER));
    EXPECT_EQ("", Written());
    EXPECT_EQ(0, ReportHtmlBlock(&g_Context, "", HTML_BLOCK_FOOTER));
    EXPECT_EQ("one\r\n", Written());
}

TEST_F(HtmlWriterTest, LongSnippetsAreCutTo199Characters)
{
    const std::string longValue = std::string(150, 'a') + std::string(100, 'b');
    WriteMarkupIni("[HTMLCodes]\r\nHeading2=" + longValue + "\r\n[HTMLHeader]\r\n1=" + longValue +
                   "\r\n2=end\r\n");
    ReportHtmlBlock(&g_Context, "", HTML_BLOCK_HEADER);
    ReportHtmlBlock(&g_Context, "T", 2);
    const std::string cut = longValue.substr(0, 199);
    EXPECT_EQ(cut + "\r\nend\r\n" + cut + "T\r\n", Written());
}

TEST_F(HtmlWriterTest, PiecesAreAppendedToWhatTheFileHolds)
{
    ASSERT_TRUE(WriteWholeFile(output, "earlier document\r\n"));
    EXPECT_EQ(0, ReportText(&g_Context, "<p>"));
    EXPECT_EQ(1, ReportText(&g_Context, ""));
    EXPECT_EQ(0, AppendToOutputFile(&g_Context, "x"));
    EXPECT_EQ(1, AppendToOutputFile(&g_Context, NULL));
    EXPECT_EQ("earlier document\r\n<p>x", Written());
}

TEST_F(HtmlWriterTest, HeadingsInFileModeAreLevelOneInCapitals)
{
    EXPECT_EQ(0, ReportHeading(&g_Context, "Status"));
    EXPECT_EQ("<h1>STATUS</h1>\r\n<hr>\r\n<br>\r\n", Written());
}

TEST_F(HtmlWriterTest, LongHeadingIsWrittenWhole)
{
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "heading " + std::to_string(i) + ".";
    ASSERT_GT(text.size(), 255u);
    std::string capitals = text;
    for (char &c : capitals)
        c = (char)toupper((unsigned char)c);
    EXPECT_EQ(0, ReportHeading(&g_Context, text.c_str()));
    EXPECT_EQ("<h1>" + capitals + "</h1>\r\n<hr>\r\n<br>\r\n", Written());
}

TEST_F(HtmlWriterTest, WithoutFileOutputTablesCountButNothingIsWritten)
{
    g_Context.bFileOutput = 0;
    EXPECT_EQ(1, AppendToOutputFile(&g_Context, "text"));
    EXPECT_EQ(1, ReportHtmlBlock(&g_Context, "", HTML_BLOCK_HEADER));
    EXPECT_EQ(1, ReportHtmlBlock(&g_Context, "", HTML_BLOCK_FOOTER));
    EXPECT_EQ(0, HtmlTableBegin(&g_Context, 0, NULL));
    EXPECT_EQ(0, HtmlTableBeginText(&g_Context, "A\tB", NULL));
    EXPECT_EQ(2, nHtmlTables);
    EXPECT_EQ(0, HtmlTableRow(&g_Context, "a\tb"));
    EXPECT_EQ(0, HtmlTableEnd(&g_Context));
    EXPECT_EQ(0, HtmlTableEnd(&g_Context));
    EXPECT_EQ(0, nHtmlTables);
    EXPECT_EQ(1, HtmlTableEnd(&g_Context));
    EXPECT_EQ("", Written());
}

/* The file is made before the report starts: one taken away meanwhile is
 * not made anew to hold the rest of the report. */
TEST_F(HtmlWriterTest, FileTakenAwayIsNotMadeAnew)
{
    EXPECT_EQ(0, AppendToOutputFile(&g_Context, "first"));
    ASSERT_TRUE(DeleteFileA(output.c_str()));
    EXPECT_EQ(1, AppendToOutputFile(&g_Context, "second"));
    EXPECT_FALSE(FileExists(output));
}

TEST_F(HtmlWriterTest, OutputFolderThatDoesNotExist)
{
    const std::string folder = WorkFolder("output_html") + "\\no such folder";
    const std::string missing = folder + "\\report.htm";
    lstrcpynA(g_Context.szOutputFile, missing.c_str(), MAX_PATH);
    EXPECT_EQ(1, AppendToOutputFile(&g_Context, "text"));
    EXPECT_EQ(1, ReportText(&g_Context, "text"));
    EXPECT_EQ(1, HtmlWriteCode(&g_Context, "Table"));
    EXPECT_EQ(0, ReportHtmlBlock(&g_Context, "", HTML_BLOCK_HEADER));
    EXPECT_EQ(0, ReportHtmlBlock(&g_Context, "Title", 1));
    EXPECT_EQ(0, HtmlTableBegin(&g_Context, 0, NULL));
    EXPECT_EQ(0, HtmlTableRow(&g_Context, "a\tb"));
    EXPECT_EQ(0, HtmlTableEnd(&g_Context));
    EXPECT_FALSE(FileExists(folder));
}

TEST_F(HtmlWriterTest, OutputFileHeldOpenByAnotherWriterKeepsItsBytes)
{
    ASSERT_TRUE(WriteWholeFile(output, "kept"));
    HANDLE held = CreateFileA(output.c_str(), GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    EXPECT_EQ(1, AppendToOutputFile(&g_Context, "text"));
    EXPECT_EQ(0, ReportHtmlBlock(&g_Context, "Title", 1));
    CloseHandle(held);
    EXPECT_EQ("kept", Written());
}

} // namespace
