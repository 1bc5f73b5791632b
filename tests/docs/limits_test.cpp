/* limits_test.cpp - the table of limits.md against the module and against
 * the pages that state a limit again: the limits of FN and of a mark-up
 * value are what the module keeps of a longer one (an HTML launch whose FN
 * is longer writes the file its first characters name, a longer header
 * value reaches the report cut), and every restatement of a limit on
 * another page gives the table's number. */
#include "reference_fixture.h"

using namespace testhost;

namespace {

const char kLengthLimitsHeading[] = "## Length limits";

/* The number (digits and thousands commas) at the start of the text; -1
 * when it does not start with one. */
long LeadingNumber(const std::string &text)
{
    long value = -1;
    for (char c : text) {
        if (c == ',')
            continue;
        if (c < '0' || c > '9')
            break;
        value = (value < 0 ? 0 : value * 10) + (c - '0');
    }
    return value;
}

/* The number at the start of the second cell of the limits table's row
 * whose first cell starts with rowStart ("259 characters" gives 259,
 * "65,535" 65535); -1 when there is no such row or number. */
long TableLimit(const std::string &rowStart)
{
    for (const std::vector<std::string> &row :
         TableRows(PageText("reference/limits.md"), kLengthLimitsHeading)) {
        if (row.size() >= 2 && row[0].compare(0, rowStart.size(), rowStart) == 0)
            return LeadingNumber(row[1]);
    }
    return -1;
}

const char kNameRow[] = "`FN`, the output file";
const char kMarkupRow[] = "a value of the mark-up file";

/* A limit stated again on another page: the number right after the text. */
const struct {
    const char *page;
    const char *before;
    const char *row;
} kRestatements[] = {
    {"reference/command-line.md", "of which the first ", kNameRow},
    {"reference/command-line.md", "*sink* is `FN` as given (at most ", kNameRow},
    {"reference/html-report.md", "a full path without blanks, at most ", kNameRow},
    {"reference/ini-results.md", "a full path without blanks, at most ", kNameRow},
    {"reference/html-report.md", "A value holds at most ", kMarkupRow},
    {"reference/getbrmrstring.md", "the attribute rows are cut to ", "a report text line"},
    {"reference/getbrmrstring.md", "at most ", "a text from the override library"},
    {"reference/html-report.md", "and at most ", "an HTML row"},
    {"reference/html-report.md", "piece followed by one blank; at most ", "HTML column headers"},
    {"reference/report-window.md", "The list holds up to ", "the own window's list"},
    {"patch-installer.md", "fits ", "a registry value of the patch installer"},
};

/* The number (digits and thousands commas) right after the text. */
long NumberAfter(const std::string &page, const std::string &before)
{
    bool found = false;
    const std::string rest = Passage(page + " ", before, " ", &found);
    return found ? LeadingNumber(rest) : -1;
}

TEST_F(ReferenceDrift, LengthLimitsAreTheModules)
{
    const long nameLimit = TableLimit(kNameRow);
    const long valueLimit = TableLimit(kMarkupRow);
    ASSERT_GT(nameLimit, 0) << "no limit of FN in the table of limits.md";
    ASSERT_GT(valueLimit, 0) << "no limit of a mark-up value in the table of limits.md";

    ProgramFolder dir;
    ASSERT_TRUE(PrepareMachine(machines_.front(), &dir));
    ASSERT_TRUE(WriteInto(dir.folder, kMarkupIni,
                          "[HTMLHeader]\r\n1=" + std::string(valueLimit + 40, 'x') + "\r\n"));
    const std::string prefix = dir.folder + "\\";
    ASSERT_LT(prefix.size() + 8, (size_t)nameLimit) << "the test folder's path is too long";
    const std::string kept = prefix + std::string(nameLimit - prefix.size() - 4, 'r') + ".htm";
    ASSERT_TRUE(RunsCleanly(
        LaunchOf(dir.program, FileLaunch(kHtmlFlags, kept + std::string(40, 'z')))));

    const std::string html = ReadWholeFile(kept);
    ASSERT_NE("", html) << "no report in the file named by the first " << nameLimit
                        << " characters of FN";
    EXPECT_EQ(std::string(valueLimit, 'x') + "\r\n", html.substr(0, valueLimit + 2));
}

TEST_F(ReferenceDrift, RestatedLimitsAreTheTables)
{
    for (const auto &restated : kRestatements) {
        SCOPED_TRACE(std::string(restated.page) + ": \"" + restated.before + "\"");
        const long limit = TableLimit(restated.row);
        ASSERT_GT(limit, 0) << "no row \"" << restated.row << "\" in the table of limits.md";
        EXPECT_EQ(limit, NumberAfter(PageText(restated.page), restated.before))
            << "the limit of \"" << restated.row << "\"";
    }
}

} // namespace
