/* reference_drift_test.cpp - keeps the integrators' reference under docs/
 * true to the programs as built. The module built with the simulated SMART
 * driver is started through the test host, as the host suite starts it, on
 * the sample machines (the .ini files of examples/machines) with the sample
 * mark-up, and the reference (every .md file of docs/) must name in a code
 * span (`name`):
 *
 * - every INI result key format the module writes, its drive and attribute
 *   numbers turned back into %i;
 * - every profile file, section and key the module reads while it writes
 *   the HTML report and the INI results and opens its own window, as Wine's
 *   profile channel logs the reads (WINEDEBUG=+profile for the module; the
 *   trace reaches PROFILE_TRACE_FILE through run_with_trace.sh); a numbered
 *   line of a section ("1", "2", ...) counts with its section;
 * - the launch words, both ways: every word of the reference's table under
 *   "### Launch words" is taken by the program (it shows no refusal box),
 *   and every constant string of the program's data that it takes as its
 *   whole command-line tail is a word of that table;
 * - the languages: the table under "## Languages" has one row per row of
 *   the language table (module/strings/language_table.h), with its index,
 *   LANGID and name, "yes" under Texts where the language has a resource
 *   file and under Menu where it has a menu of its own.
 *
 * The pages of one interface each (docs/reference/) count as the reference
 * too, and two of their tables are held to the program both ways or one:
 *
 * - the key index of ini-results.md is, in alphabetical order, exactly the
 *   key formats the module writes on the sample machines;
 * - every exit code the module gives in the modes that end by themselves is
 *   a row of the exit code table of command-line.md;
 * - the guide's length limits of FN and of a mark-up value are what the
 *   module keeps of a longer one. */
#include <windows.h>

#include <string.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "reference_terms.h"
#include "strings/language_table.h"
#include "test_host.h"
#include "test_paths.h"

using namespace testhost;

namespace {

const char kLaunchWordsHeading[] = "### Launch words";
const char kLanguagesHeading[] = "## Languages";
const UINT kRefusalText = 3000;
const UINT kWindowTitle = 3001;
/* Launch words are probed this many programs at a time. */
const size_t kProbesAtOnce = 16;
/* The probed tails are split into this many cases, which the test's CTest
 * shards run side by side, each with a Wine server of its own: one server
 * starts the probes only so fast. */
const int kWordSlices = 6;

const char kOwnWindowLaunch[] = "W=0 X=0 Y=0 X2=0 Y2=0 A=0";
const char kHtmlFlags[] = "40000000";
const char kIniFlags[] = "20000000";

/* The launch values of a file mode with the flags and the output file. */
std::string FileLaunch(const char *flags, const std::string &file)
{
    return std::string(kOwnWindowLaunch) + " F=" + flags + " FN=" + file;
}

bool EndsWith(const std::string &text, const char *end)
{
    const size_t length = strlen(end);
    return text.size() >= length && text.compare(text.size() - length, length, end) == 0;
}

/* The pages of one interface each, under docs/. */
const char kPagesDir[] = DOCS_DIR "\\reference";
const char kKeyIndexHeading[] = "## Key index";
const char kReturnValueHeading[] = "## Return value";

/* Every Markdown file of the folder, one after another. */
std::string MarkdownOf(const std::string &folder)
{
    std::string text;
    for (const std::string &name : FolderEntries(folder)) {
        if (EndsWith(name, ".md"))
            text += ReadWholeFile(PathIn(folder, name.c_str())) + "\n";
    }
    return text;
}

/* Every Markdown file of docs/ and of its pages folder. */
std::string ReferenceText()
{
    return MarkdownOf(DOCS_DIR) + MarkdownOf(kPagesDir);
}

/* The names of the .ini files of examples/machines. */
std::vector<std::string> SampleMachines()
{
    std::vector<std::string> machines;
    for (const std::string &name : FolderEntries(std::string(EXAMPLES_DIR) + "\\machines")) {
        if (EndsWith(name, ".ini"))
            machines.push_back(name);
    }
    return machines;
}

/* The module's folder as the host suite keeps it, with the sample machine
 * as the simulated driver's drive set and the sample mark-up; one folder per
 * test and machine, as the tests run side by side. */
::testing::AssertionResult PrepareMachine(const std::string &machine, ProgramFolder *dir)
{
    const std::string name = std::string("reference-") +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                             "-" + machine.substr(0, machine.size() - 4);
    ::testing::AssertionResult ready = PrepareProgramFolder(TALVIDRA_SIM_EXE, dir, name.c_str());
    if (ready)
        ready = CopyInto(dir->folder,
                         (std::string(EXAMPLES_DIR) + "\\machines\\" + machine).c_str(),
                         kDrivesIni);
    if (ready)
        ready = CopyInto(dir->folder, (std::string(EXAMPLES_DIR) + "\\" + kMarkupIni).c_str(),
                         kMarkupIni);
    return ready;
}

/* .rdata and .data of a program file: its string constants. */
std::string ConstantData(const std::string &image)
{
    std::string data;
    if (image.size() < sizeof(IMAGE_DOS_HEADER))
        return data;
    const IMAGE_DOS_HEADER *dos = (const IMAGE_DOS_HEADER *)image.data();
    if (dos->e_magic != IMAGE_DOS_SIGNATURE || dos->e_lfanew < 0 ||
        image.size() < (size_t)dos->e_lfanew + sizeof(IMAGE_NT_HEADERS32))
        return data;
    const IMAGE_NT_HEADERS32 *nt = (const IMAGE_NT_HEADERS32 *)(image.data() + dos->e_lfanew);
    const IMAGE_SECTION_HEADER *sections = IMAGE_FIRST_SECTION(nt);
    const size_t count = nt->FileHeader.NumberOfSections;
    if ((const char *)(sections + count) > image.data() + image.size())
        return data;
    for (size_t i = 0; i < count; ++i) {
        const std::string name((const char *)sections[i].Name,
                               strnlen((const char *)sections[i].Name, IMAGE_SIZEOF_SHORT_NAME));
        const size_t start = sections[i].PointerToRawData;
        if ((name == ".rdata" || name == ".data") && start < image.size())
            data += image.substr(start, sections[i].SizeOfRawData) + '\0';
    }
    return data;
}

/* Names the reference lacks, each with the run that showed it first. */
class Unnamed {
public:
    explicit Unnamed(const std::string &reference) : reference_(reference) {}
    void Check(const std::string &name, const std::string &where)
    {
        if (!NamedInCode(reference_, name))
            missing_.insert(std::make_pair(name, where));
    }
    ::testing::AssertionResult None(const char *what) const
    {
        if (missing_.empty())
            return ::testing::AssertionSuccess();
        ::testing::AssertionResult failure = ::testing::AssertionFailure();
        failure << missing_.size() << " " << what << " not named as `name` in " << DOCS_DIR
                << ":";
        for (const auto &name : missing_)
            failure << "\n  `" << name.first << "` (" << name.second << ")";
        return failure;
    }

private:
    const std::string &reference_;
    std::map<std::string, std::string> missing_;
};

/* The part of the profile trace written since the previous call. */
class ProfileTrace {
public:
    ProfileTrace() : seen_(ReadWholeFile(PROFILE_TRACE_FILE).size()) {}
    std::vector<ProfileRead> NewReads()
    {
        const std::string trace = ReadWholeFile(PROFILE_TRACE_FILE);
        const size_t from = seen_ < trace.size() ? seen_ : trace.size();
        seen_ = trace.size();
        return ProfileReads(trace.substr(from));
    }

private:
    size_t seen_;
};

Launch Traced(Launch launch)
{
    launch.env.push_back({"WINEDEBUG", "+profile"});
    return launch;
}

/* The number at the start of the second cell of the guide's table row whose
 * first cell starts with rowStart ("259 characters" gives 259, "65,535"
 * 65535); -1 when there is no such row or number. */
long GuideLimit(const std::string &guide, const std::string &rowStart)
{
    const size_t row = guide.find("\n| " + rowStart);
    if (row == std::string::npos)
        return -1;
    const size_t cell = guide.find(" | ", row + 3);
    if (cell == std::string::npos)
        return -1;
    long value = -1;
    for (size_t i = cell + 3;
         i < guide.size() && ((guide[i] >= '0' && guide[i] <= '9') || guide[i] == ','); ++i) {
        if (guide[i] != ',')
            value = (value < 0 ? 0 : value * 10) + (guide[i] - '0');
    }
    return value;
}

bool IsNumber(const std::string &text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

class ReferenceDrift : public ::testing::Test {
protected:
    void SetUp() override
    {
        RemoveLanguage();
        reference_ = ReferenceText();
        ASSERT_NE("", reference_) << "no reference (*.md) in " << DOCS_DIR;
        machines_ = SampleMachines();
        ASSERT_FALSE(machines_.empty()) << "no sample machine in " << EXAMPLES_DIR;
    }

    /* Runs the module to its end, without a box, exit code 0. */
    static ::testing::AssertionResult RunsCleanly(const Launch &launch)
    {
        const RunResult run = testhost::Run(launch);
        if (!run.finished)
            return Finished(run);
        if (run.exitCode != 0 || !run.boxes.empty())
            return ::testing::AssertionFailure()
                   << launch.tail << ": exit code " << run.exitCode << ", "
                   << run.boxes.size() << " box(es)";
        return ::testing::AssertionSuccess();
    }

    /* The key formats of the INI results the module writes on the sample
     * machines, each with the first machine that wrote it. */
    ::testing::AssertionResult ResultKeyFormats(std::map<std::string, std::string> *formats)
    {
        for (const std::string &machine : machines_) {
            ProgramFolder dir;
            ::testing::AssertionResult ready = PrepareMachine(machine, &dir);
            if (!ready)
                return ready << " (" << machine << ")";
            const std::string results = PathIn(dir.folder, "results.ini");
            ::testing::AssertionResult ran =
                RunsCleanly(LaunchOf(dir.program, FileLaunch(kIniFlags, results)));
            if (!ran)
                return ran << " (" << machine << ")";
            const std::string lines = ReadIniSection(results, "Settings");
            if (lines.empty())
                return ::testing::AssertionFailure() << "no result keys in " << results;
            for (size_t start = 0, end; (end = lines.find('\n', start)) != std::string::npos;
                 start = end + 1) {
                const std::string line = lines.substr(start, end - start);
                formats->insert(
                    std::make_pair(KeyFormat(line.substr(0, line.find('='))), machine));
            }
        }
        return ::testing::AssertionSuccess();
    }

    SavedHostSettings saved_;
    std::string reference_;
    std::vector<std::string> machines_;
};

TEST_F(ReferenceDrift, ResultKeyFormatsOfTheSampleMachines)
{
    std::map<std::string, std::string> written;
    ASSERT_TRUE(ResultKeyFormats(&written));
    Unnamed unnamed(reference_);
    for (const auto &key : written)
        unnamed.Check(key.first, key.second);
    EXPECT_TRUE(unnamed.None("INI result key formats"));
}

TEST_F(ReferenceDrift, ProfileKeysTheModuleReads)
{
    ASSERT_TRUE(FileExists(PROFILE_TRACE_FILE))
        << PROFILE_TRACE_FILE << " is missing: run this test through tests/docs/run_with_trace.sh";
    ProfileTrace trace;
    std::map<ProfileRead, std::string> reads;
    auto take = [&](const std::string &where) {
        const std::vector<ProfileRead> seen = trace.NewReads();
        for (const ProfileRead &read : seen)
            reads.insert(std::make_pair(read, where));
        return seen;
    };

    for (const std::string &machine : machines_) {
        SCOPED_TRACE(machine);
        ProgramFolder dir;
        ASSERT_TRUE(PrepareMachine(machine, &dir));
        ASSERT_TRUE(RunsCleanly(Traced(
            LaunchOf(dir.program, FileLaunch(kHtmlFlags, PathIn(dir.folder, "report.htm"))))));
        bool markupRead = false;
        for (const ProfileRead &read : take("HTML report of " + machine))
            markupRead = markupRead || read.file == kMarkupIni;
        ASSERT_TRUE(markupRead) << "the trace shows no read of " << kMarkupIni
                                << " during an HTML report";
        ASSERT_TRUE(RunsCleanly(Traced(
            LaunchOf(dir.program, FileLaunch(kIniFlags, PathIn(dir.folder, "results.ini"))))));
        take("INI results of " + machine);
    }

    ProgramFolder dir;
    ASSERT_TRUE(PrepareMachine(machines_.front(), &dir));
    Program window(Traced(LaunchOf(dir.program, kOwnWindowLaunch)));
    HWND frame = nullptr;
    ASSERT_TRUE(
        window.WaitForWindow(ProgramString(dir.program.c_str(), kWindowTitle).c_str(), &frame));
    PostMessageA(frame, WM_CLOSE, 0, 0);
    ASSERT_TRUE(window.WaitForExit());
    take("own window on " + machines_.front());

    Unnamed unnamed(reference_);
    for (const auto &read : reads) {
        const std::string where = read.second + ", " + read.first.file + " [" +
                                  read.first.section + "] " + read.first.key;
        unnamed.Check(read.first.file, where);
        unnamed.Check(read.first.section, where);
        if (!IsNumber(read.first.key))
            unnamed.Check(read.first.key, where);
    }
    EXPECT_TRUE(unnamed.None("profile files, sections and keys the module reads"));
}

TEST_F(ReferenceDrift, LanguagesAsTheLanguageTableHasThem)
{
    struct Row {
        int index;
        unsigned langId;
        const char *file;
        bool menu;
        const char *name;
    };
#define LANGUAGE_DOCUMENTED(index, langId, codePage, file, descEntries, windowTexts, menu, name) \
    {index, langId, file, menu != 0, name},
    const Row table[] = {LANGUAGE_TABLE(LANGUAGE_DOCUMENTED)};
#undef LANGUAGE_DOCUMENTED

    const std::vector<std::vector<std::string>> rows = TableRows(reference_, kLanguagesHeading);
    ASSERT_EQ(sizeof table / sizeof table[0], rows.size())
        << "rows of the table under \"" << kLanguagesHeading << "\" in " << DOCS_DIR;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row &language = table[i];
        SCOPED_TRACE(language.name);
        char langId[8];
        wsprintfA(langId, "0x%04X", language.langId);
        const std::vector<std::string> expected = {
            std::to_string(language.index), langId, language.name,
            language.file[0] ? "yes" : "", language.menu ? "yes" : ""};
        EXPECT_EQ(expected, rows[i]) << "Index | LANGID | Language | Texts | Menu";
    }
}

class LaunchWords : public ReferenceDrift, public ::testing::WithParamInterface<int> {};

/* Slice GetParam() of the tails: every kWordSlices-th one. */
TEST_P(LaunchWords, BothWays)
{
    const std::vector<std::string> documented = TableWords(reference_, kLaunchWordsHeading);
    ASSERT_FALSE(documented.empty())
        << "no table under \"" << kLaunchWordsHeading << "\" in " << DOCS_DIR;
    std::set<std::string> tails(documented.begin(), documented.end());
    ASSERT_EQ(0u, tails.count("")) << "a row of the launch words table names no `word`";
    size_t constantWords = 0;
    for (const std::string &text : ConstantStrings(ConstantData(ReadWholeFile(TALVIDRA_SIM_EXE)))) {
        constantWords += tails.count(text);
        tails.insert(text);
    }
    ASSERT_NE(0u, constantWords) << "none of the table's words is among the constant strings "
                                    "read from " << TALVIDRA_SIM_EXE << ": the reading is broken";

    ProgramFolder dir;
    ASSERT_TRUE(PrepareProgramFolder(TALVIDRA_SIM_EXE, &dir));
    const std::string refusal = ProgramString(dir.program.c_str(), kRefusalText);
    const std::string title = ProgramString(dir.program.c_str(), kWindowTitle);
    ASSERT_NE("", refusal);

    /* Each tail runs until the program shows a box (answered at once), shows
     * its report window (closed then) or ends. A program takes about two
     * seconds to end after its box, so a batch is answered first and then
     * waited for. */
    std::map<std::string, bool> taken;
    std::vector<std::string> pending;
    int index = 0;
    for (const std::string &tail : tails) {
        if (index++ % kWordSlices == GetParam())
            pending.push_back(tail);
    }
    for (size_t first = 0; first < pending.size(); first += kProbesAtOnce) {
        std::vector<std::unique_ptr<Program>> batch;
        for (size_t i = first; i < pending.size() && i < first + kProbesAtOnce; ++i)
            batch.emplace_back(new Program(LaunchOf(dir.program, pending[i])));
        for (size_t i = 0; i < batch.size(); ++i) {
            Program &program = *batch[i];
            SCOPED_TRACE(pending[first + i]);
            HWND window = nullptr;
            ASSERT_TRUE(program.WaitUntil(
                [&] {
                    return !program.boxes().empty() || !program.running() ||
                           (window = program.FindWindowTitled(title.c_str())) != nullptr;
                },
                "a box, its report window or its end"));
            if (window)
                PostMessageA(window, WM_CLOSE, 0, 0);
        }
        for (size_t i = 0; i < batch.size(); ++i) {
            Program &program = *batch[i];
            const std::string &tail = pending[first + i];
            SCOPED_TRACE(tail);
            ASSERT_TRUE(program.WaitForExit());
            bool refused = false;
            for (const MessageBoxSeen &box : program.boxes())
                refused = refused || box.text == refusal;
            taken[tail] = !refused;
        }
    }

    const std::set<std::string> inTable(documented.begin(), documented.end());
    ::testing::Message refusedWords, unlistedWords;
    bool drift = false;
    for (const auto &probe : taken) {
        if (inTable.count(probe.first) && !probe.second) {
            refusedWords << " \"" << probe.first << "\"";
            drift = true;
        }
        if (!inTable.count(probe.first) && probe.second) {
            unlistedWords << " \"" << probe.first << "\"";
            drift = true;
        }
    }
    EXPECT_FALSE(drift) << "the table under \"" << kLaunchWordsHeading << "\" in " << DOCS_DIR
                        << " has words the program refuses:" << refusedWords
                        << "\nand lacks words the program takes:" << unlistedWords;
}

INSTANTIATE_TEST_SUITE_P(Slices, LaunchWords, ::testing::Range(0, kWordSlices),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return "Slice" + std::to_string(info.param);
                         });

/* The INI results page's key index names exactly the key formats the
 * module writes on the sample machines, in alphabetical order. */
TEST_F(ReferenceDrift, KeyIndexIsTheKeysTheModuleWrites)
{
    const std::string page = ReadWholeFile(std::string(kPagesDir) + "\\ini-results.md");
    const std::vector<std::string> index = TableWords(page, kKeyIndexHeading);
    ASSERT_FALSE(index.empty()) << "no table under \"" << kKeyIndexHeading
                                << "\" in ini-results.md";
    EXPECT_TRUE(std::is_sorted(index.begin(), index.end()))
        << "the key index is not in alphabetical order";

    std::map<std::string, std::string> written;
    ASSERT_TRUE(ResultKeyFormats(&written));
    const std::set<std::string> indexed(index.begin(), index.end());
    ::testing::Message unwritten, unindexed;
    bool drift = false;
    for (const std::string &key : indexed) {
        if (!written.count(key)) {
            unwritten << " `" << key << "`";
            drift = true;
        }
    }
    for (const auto &key : written) {
        if (!indexed.count(key.first)) {
            unindexed << " `" << key.first << "` (" << key.second << ")";
            drift = true;
        }
    }
    EXPECT_FALSE(drift) << "the key index of ini-results.md names keys no sample machine "
                           "writes:" << unwritten << "\nand lacks keys the module writes:"
                        << unindexed;
}

/* Every exit code the module gives, in each mode that ends by itself, is a
 * row of the command-line page's table of exit codes. */
TEST_F(ReferenceDrift, ExitCodesAreInTheCommandLinePage)
{
    const std::string page = ReadWholeFile(std::string(kPagesDir) + "\\command-line.md");
    const std::vector<std::string> codes = TableWords(page, kReturnValueHeading);
    ASSERT_FALSE(codes.empty()) << "no table under \"" << kReturnValueHeading
                                << "\" in command-line.md";
    const std::set<std::string> listed(codes.begin(), codes.end());

    ProgramFolder dir;
    ASSERT_TRUE(PrepareMachine(machines_.front(), &dir));
    HostList list;
    const std::string tails[] = {
        "SELFREPORT",
        "not understood",   /* refused, after its box */
        FileLaunch(kIniFlags, PathIn(dir.folder, "results.ini")),
        FileLaunch(kHtmlFlags, PathIn(dir.folder, "report.htm")),
        "W=" + list.HandleText() + " X=0 Y=0 X2=0 Y2=0 A=0",
    };
    for (const std::string &tail : tails) {
        SCOPED_TRACE(tail);
        const RunResult run = testhost::Run(LaunchOf(dir.program, tail));
        ASSERT_TRUE(Finished(run));
        EXPECT_EQ(1u, listed.count(std::to_string(run.exitCode)))
            << "exit code " << run.exitCode << " is not in the table of command-line.md";
    }
}

/* The guide's length limits of the output file's name and of a mark-up
 * value are the program's: an HTML launch whose FN is longer than the limit
 * writes the file named by its first characters, and a header value longer
 * than the limit reaches the report cut to it. */
TEST_F(ReferenceDrift, LengthLimitsOfTheGuide)
{
    const std::string guide = ReadWholeFile(DOCS_DIR "\\guide.md");
    const long nameLimit = GuideLimit(guide, "`FN`, the output file");
    const long valueLimit = GuideLimit(guide, "a value of the mark-up file");
    ASSERT_GT(nameLimit, 0) << "no limit of FN in the guide's table";
    ASSERT_GT(valueLimit, 0) << "no limit of a mark-up value in the guide's table";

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

} // namespace
