/* launch_words_test.cpp - command-line tails that do not reach a report: the
 * self-report query, everything the module refuses with its box, and an own
 * window that cannot be created. */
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
    {"QueryWithTrailingBlank", "SELFREPORT ", 3, true},
    {"EmptyTail", "", 3, true},
    {"UnknownWord", "report", 3, true},
    {"HiddenWordWithTrailingBlank", "tulip2 ", 3, true},
    {"FiveFields", "W=0 X=0 Y=0 X2=0 Y2=0", 3, true},
    {"ANotADigit", "W=0 X=0 Y=0 X2=0 Y2=0 A=x F=40000000 FN=report.htm", 3, true},
    {"FifthDigitInX", "W=0 X=12345 Y=0 X2=0 Y2=0 A=0", 3, true},
    {"FifthDigitInY2", "W=0 X=0 Y=0 X2=0 Y2=00000 A=0 F=40000000 FN=report.htm", 3, true},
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
    EXPECT_EQ(3u, run.exitCode);
    ASSERT_EQ(1u, run.boxes.size());
    EXPECT_TRUE(IsRefusalBox(run.boxes[0], germanText));
}

/* ---- An own window that cannot be created ---- */

TEST_F(LaunchTest, OwnWindowThatCannotBeCreatedShowsItsBoxAndEndsWithItsCode)
{
    WindowRefusalHook hook;
    ASSERT_TRUE(hook.Installed());
    const struct {
        const char *refused;
        UINT textId;
    } cases[] = {
        {"frame", 3952},  /* "Could not create the main window. ..." */
        {"list", 3953},   /* "Could not create the text list window. ..." */
    };
    for (const auto &c : cases) {
        for (const char *tail : {"W=0 X=0 Y=0 X2=0 Y2=0 A=0", "tulip"}) {
            SCOPED_TRACE(std::string(c.refused) + " refused, tail " + tail);
            std::vector<std::string> before = FolderEntries(dir_.folder);
            Launch launch = LaunchWith(tail);
            launch.env.push_back({kRefusedWindowVariable, c.refused});

            RunResult run = testhost::Run(launch);

            ASSERT_TRUE(Finished(run));
            EXPECT_EQ(4u, run.exitCode);
            ASSERT_EQ(1u, run.boxes.size());
            const MessageBoxSeen &box = run.boxes[0];
            EXPECT_EQ(ModuleText(c.textId), box.text);
            EXPECT_EQ("Error", box.caption);
            EXPECT_EQ(BoxIcon::Information, box.icon);
            EXPECT_FALSE(box.hasOwner);
            EXPECT_EQ(before, FolderEntries(dir_.folder)) << "nothing is written";
        }
    }
}

} // namespace
