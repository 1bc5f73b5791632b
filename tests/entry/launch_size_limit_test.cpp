/* launch_size_limit_test.cpp - file-mode runs under a limit on the size of
 * every file the module writes, as a quota sets one: the test's launcher
 * sets the Unix file-size limit of 64 KB for the test and the programs it
 * starts, with the signal that would end a program at the limit ignored, so
 * a write past 64 KB is refused and the program goes on. A report that
 * does not fit fails with its line and leaves the target byte for byte as
 * it was; one that fits ends with 0 as anywhere else. */
#include "launch_failure_fixture.h"

using namespace testhost;

namespace {

struct LimitCase {
    const char *name;
    bool html;
    int drives;        /* of 30 attributes: 40 pass 64 KB in HTML, 20 in INI */
    const char *cause; /* nullptr: the report fits */
};

const LimitCase kLimitCases[] = {
    {"HtmlPastTheLimit", true, 40, "a write failed"},
    {"IniPastTheLimit", false, 20, "the file as written is not whole"},
    {"HtmlWithinTheLimit", true, 3, nullptr},
    {"IniWithinTheLimit", false, 3, nullptr},
};

void PrintTo(const LimitCase &c, std::ostream *out)
{
    *out << c.name;
}

class LaunchSizeLimitTest : public LaunchFailureTest,
                            public ::testing::WithParamInterface<LimitCase> {
protected:
    /* A copy of the module would pass the limit itself. */
    testhost::ProgramCopy ProgramCopy() const override { return testhost::ProgramCopy::Linked; }
};

TEST_P(LaunchSizeLimitTest, ReportPastTheLimitFailsAndTheTargetStays)
{
    const LimitCase &c = GetParam();
    const std::string target = InFolder(c.html ? "report.htm" : "results.ini");
    ASSERT_TRUE(WriteWholeFile(target, c.html ? kEarlierHtml : kEarlierIni));
    ASSERT_TRUE(WriteInto(dir_.folder, kDrivesIni, LargeDriveSet(c.drives, 30)));

    Program program(FileLaunch(c.html ? kHtmlFlags : kIniFlags, target));

    EXPECT_TRUE(FailedOrWhole(program, target, c.cause, c.html, c.drives - 1));
    EXPECT_TRUE(SideFiles(dir_.folder).empty()) << "a temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(Cases, LaunchSizeLimitTest, ::testing::ValuesIn(kLimitCases),
                         [](const ::testing::TestParamInfo<LimitCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
