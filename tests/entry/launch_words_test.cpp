/* launch_words_test.cpp - command-line tails that do not reach a report: the
 * self-report query, and everything the module refuses with its box. */
#include "launch_fixture.h"

using namespace testhost;

namespace {

struct TailCase {
    const char *name;
    const char *tail;
    DWORD exitCode;
    bool refused;  /* the refusal box, else no box at all */
};

const TailCase kTailCases[] = {
    {"Query", "SELFREPORT", 2, false},
    {"QueryLowerCase", "selfreport", 2, false},
    {"QueryMixedCase", "SelfReport", 2, false},
    {"QueryWithTrailingBlank", "SELFREPORT ", 0, true},
    {"EmptyTail", "", 0, true},
    {"UnknownWord", "report", 0, true},
    {"HiddenWordWithTrailingBlank", "tulip2 ", 0, true},
    {"FiveFields", "W=0 X=0 Y=0 X2=0 Y2=0", 0, true},
    {"ANotADigit", "W=0 X=0 Y=0 X2=0 Y2=0 A=x F=40000000 FN=report.htm", 0, true},
    {"FifthDigitInX", "W=0 X=12345 Y=0 X2=0 Y2=0 A=0", 0, true},
    {"FifthDigitInY2", "W=0 X=0 Y=0 X2=0 Y2=00000 A=0 F=40000000 FN=report.htm", 0, true},
};

void PrintTo(const TailCase &c, std::ostream *out)
{
    *out << c.name << " \"" << c.tail << "\"";
}

class LaunchTailTest : public LaunchTest, public ::testing::WithParamInterface<TailCase> {};

TEST_P(LaunchTailTest, ExitCodeAndBox)
{
    const TailCase &c = GetParam();
    std::vector<std::string> before = FolderEntries(dir_.folder);

    RunResult run = testhost::Run(LaunchWith(c.tail));

    ASSERT_TRUE(Finished(run));
    EXPECT_EQ(c.exitCode, run.exitCode);
    if (c.refused) {
        ASSERT_EQ(1u, run.boxes.size());
        EXPECT_TRUE(IsRefusalBox(run.boxes[0], kEnglishRefusal));
    } else {
        EXPECT_TRUE(run.boxes.empty()) << run.boxes[0];
    }
    EXPECT_EQ(before, FolderEntries(dir_.folder)) << "nothing is written";
}

INSTANTIATE_TEST_SUITE_P(Tails, LaunchTailTest, ::testing::ValuesIn(kTailCases),
                         [](const ::testing::TestParamInfo<TailCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(LaunchTest, RefusalBoxSpeaksTheHostLanguage)
{
    const int german = 8;
    std::string germanText = ModuleText(kRefusalText, german);
    ASSERT_FALSE(germanText.empty());
    ASSERT_NE(ModuleText(kRefusalText), germanText);
    SetLanguage(german);

    RunResult run = testhost::Run(LaunchWith("report"));

    ASSERT_TRUE(Finished(run));
    EXPECT_EQ(0u, run.exitCode);
    ASSERT_EQ(1u, run.boxes.size());
    EXPECT_TRUE(IsRefusalBox(run.boxes[0], germanText));
}

} // namespace
