// The last line of a run and its exit code: a run that leaves work files
// behind says which and where, whatever else it says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outcome.h"

namespace {

struct LineCase {
    const char *name;
    PatchOutcome outcome;
    const char *reason;
    size_t files;
    std::vector<const char *> left;
    bool tooMany;
    int exitCode;
    const char *line;
};

void PrintTo(const LineCase &c, std::ostream *out) { *out << c.name; }

// What the line's writer was given, piece after piece.
std::string g_written;

void Collect(const char *text) { g_written += text; }

class LastLine : public testing::TestWithParam<LineCase> {};

TEST_P(LastLine, SaysHowTheRunEndedAndWhatIsLeftWhere)
{
    const LineCase &c = GetParam();
    static Leftovers left;
    left.count = 0;
    left.tooMany = c.tooMany;
    for (const char *entry : c.left)
        AddLeftover(&left, entry, false);
    g_written.clear();
    PrintOutcome(Collect, c.outcome, c.reason, c.files, "C:\\DIAG", &left);
    EXPECT_EQ(c.line, g_written);
    EXPECT_EQ(c.exitCode, ExitCodeOf(c.outcome));
}

INSTANTIATE_TEST_SUITE_P(
    Patch, LastLine,
    testing::Values(
        LineCase{"Patched", OUTCOME_PATCHED, "", 2, {}, false, 0,
                 "Result: installation patched, 2 module files copied in.\n"},
        LineCase{"PatchedOneFile", OUTCOME_PATCHED, "", 1, {}, false, 0,
                 "Result: installation patched, 1 module file copied in.\n"},
        LineCase{"PatchedWithAnOldFileLeft", OUTCOME_PATCHED, "", 2, {"~TVPO.TALVIDRA.EXE"}, false, 0,
                 "Result: installation patched, 2 module files copied in;"
                 " left in C:\\DIAG: ~TVPO.TALVIDRA.EXE.\n"},
        LineCase{"Unchanged", OUTCOME_UNCHANGED, "not enough room", 0, {}, false, 1,
                 "Result: installation left unchanged: not enough room.\n"},
        LineCase{"UnchangedBesideAForeignFile", OUTCOME_UNCHANGED,
                 "a file there has a name this program works with", 0,
                 {"~TVPO.TALVIDRA.EXE", "~TVPN.TALVIDRA.EXE"}, false, 1,
                 "Result: installation left unchanged: a file there has a name this program"
                 " works with; left in C:\\DIAG: ~TVPN.TALVIDRA.EXE, ~TVPO.TALVIDRA.EXE.\n"},
        LineCase{"Restored", OUTCOME_RESTORED, "", 0, {}, false, 2,
                 "Result: the patch failed and the old files were put back: installation"
                 " unchanged.\n"},
        LineCase{"RestoredWithANewCopyLeft", OUTCOME_RESTORED, "", 0, {"~TVPN.talvidra.hlp"}, false,
                 2,
                 "Result: the patch failed and the old files were put back: installation"
                 " unchanged; left in C:\\DIAG: ~TVPN.talvidra.hlp.\n"},
        LineCase{"Broken", OUTCOME_BROKEN, "", 0, {"~TVPO.TALVIDRA.EXE"}, false, 3,
                 "Result: the patch failed and the old files could not all be put back: see the"
                 " lines above; left in C:\\DIAG: ~TVPO.TALVIDRA.EXE.\n"},
        LineCase{"EarlierRunNotCleared", OUTCOME_NOT_CLEARED, "", 0, {"~TVPO.TALVIDRA.EXE"}, true, 3,
                 "Result: what an earlier patch that was stopped left could not all be cleared"
                 " up: see the lines above; left in C:\\DIAG: ~TVPO.TALVIDRA.EXE, and more.\n"}),
    [](const testing::TestParamInfo<LineCase> &info) { return std::string(info.param.name); });

} // namespace
