/* outcome_table_test.cpp - the table of outcomes under "### Outcomes" in
 * command-line.md against the module: every exit code the module gives in
 * the modes that end by themselves is in its exit code column, and its
 * failure rows (exit code 1) are the failure causes of the module, both
 * ways: every cause the sources can note (read from the sources of
 * module/, and each found among the constant strings of the built program
 * that ships) is the cause of a row, and every row's cause is one the
 * sources note. */
#include <set>

#include "failure_causes.h"
#include "program_strings.h"
#include "reference_fixture.h"

using namespace testhost;

namespace {

const char kOutcomesHeading[] = "### Outcomes";
const char kExitCodeColumn[] = "Exit code";
const char kCauseColumn[] = "Cause in the debug line";
/* The function that keeps a sink's failure with its cause. */
const char kNoteFunction[] = "NoteSinkFailure";

bool IsSource(const std::string &name)
{
    const size_t dot = name.rfind('.');
    return dot != std::string::npos &&
           (name.compare(dot, std::string::npos, ".cpp") == 0 ||
            name.compare(dot, std::string::npos, ".h") == 0);
}

/* Every .cpp and .h file of the module's folders. */
std::vector<SourceFile> ModuleSources()
{
    std::vector<SourceFile> sources;
    for (const std::string &folder : FolderEntries(MODULE_DIR)) {
        const std::string path = PathIn(MODULE_DIR, folder.c_str());
        for (const std::string &name : FolderEntries(path)) {
            if (IsSource(name))
                sources.push_back(
                    {folder + "/" + name, ReadWholeFile(PathIn(path, name.c_str()))});
        }
    }
    return sources;
}

class OutcomeTable : public ReferenceDrift {
protected:
    void SetUp() override
    {
        ReferenceDrift::SetUp();
        table_ = TableUnder(PageText("reference/command-line.md"), kOutcomesHeading);
        ASSERT_FALSE(table_.rows.empty())
            << "no table under \"" << kOutcomesHeading << "\" in command-line.md";
        exitCode_ = table_.Column(kExitCodeColumn);
        cause_ = table_.Column(kCauseColumn);
        ASSERT_GE(exitCode_, 0) << "the outcome table has no column \"" << kExitCodeColumn << "\"";
        ASSERT_GE(cause_, 0) << "the outcome table has no column \"" << kCauseColumn << "\"";
    }

    /* The first code span of the row's exit code cell. */
    std::string ExitCodeOf(const std::vector<std::string> &row) const
    {
        return (size_t)exitCode_ < row.size() ? FirstCodeSpan(row[exitCode_]) : std::string();
    }

    MarkdownTable table_;
    int exitCode_ = -1, cause_ = -1;
};

TEST_F(OutcomeTable, ExitCodesOfTheModule)
{
    std::set<std::string> listed;
    for (const std::vector<std::string> &row : table_.rows)
        listed.insert(ExitCodeOf(row));

    ProgramFolder dir;
    ASSERT_TRUE(PrepareMachine(machines_.front(), &dir));
    HostList list;
    const std::string tails[] = {
        "SELFREPORT",
        "not understood",   /* refused, after its box */
        FileLaunch(kIniFlags, PathIn(dir.folder, "results.ini")),
        FileLaunch(kHtmlFlags, PathIn(dir.folder, "report.htm")),
        "W=" + list.HandleText() + " X=0 Y=0 X2=0 Y2=0 A=0",
        /* a failure: FN names a folder */
        FileLaunch(kHtmlFlags, dir.folder),
        /* a refused tail: the literal texts are compared with their capitals */
        "w=0 X=0 Y=0 X2=0 Y2=0 A=0",
    };
    for (const std::string &tail : tails) {
        SCOPED_TRACE(tail);
        const RunResult run = testhost::Run(LaunchOf(dir.program, tail));
        ASSERT_TRUE(Finished(run));
        EXPECT_EQ(1u, listed.count(std::to_string(run.exitCode)))
            << "exit code " << run.exitCode << " is not in the outcome table of command-line.md";
    }
}

TEST_F(OutcomeTable, FailureRowsAreTheCausesTheModuleNotes)
{
    std::set<std::string> documented;
    for (const std::vector<std::string> &row : table_.rows) {
        if (ExitCodeOf(row) != "1")
            continue;
        const std::string cause = (size_t)cause_ < row.size() ? CauseOfCell(row[cause_]) : "";
        EXPECT_NE("", cause) << "a failure row names no cause in double quotes: " << row[0];
        documented.insert(cause);
    }
    ASSERT_FALSE(documented.empty()) << "the outcome table has no row of exit code 1";

    const std::vector<SourceFile> sources = ModuleSources();
    ASSERT_FALSE(sources.empty()) << "no sources in " << MODULE_DIR;
    const CauseReading reading = NotedCauses(sources, kNoteFunction);
    for (const std::string &where : reading.unreadable)
        ADD_FAILURE() << where << ": a cause that is neither a string literal nor a parameter "
                      << "passed on; the check cannot tell it";
    ASSERT_FALSE(reading.causes.empty()) << "no call of " << kNoteFunction << " found in "
                                         << MODULE_DIR << ": the reading is broken";

    const std::vector<std::string> built = ProgramConstantStrings(TALVIDRA_REAL_EXE);
    const std::set<std::string> shipped(built.begin(), built.end());
    std::map<std::string, std::string> noted;
    for (const NotedCause &cause : reading.causes) {
        EXPECT_EQ(1u, shipped.count(cause.cause))
            << "\"" << cause.cause << "\" (" << cause.where << ") is not among the strings of "
            << TALVIDRA_REAL_EXE;
        noted.insert(std::make_pair(cause.cause, cause.where));
    }

    ::testing::Message missing, extra;
    bool drift = false;
    for (const auto &cause : noted) {
        if (!documented.count(cause.first)) {
            missing << "\n  \"" << cause.first << "\" (" << cause.second << ")";
            drift = true;
        }
    }
    for (const std::string &cause : documented) {
        if (!noted.count(cause)) {
            extra << "\n  \"" << cause << "\"";
            drift = true;
        }
    }
    EXPECT_FALSE(drift) << "the outcome table of command-line.md lacks a row for causes the "
                           "module notes:" << missing
                        << "\nand has rows for causes the module never notes:" << extra;
}

} // namespace
