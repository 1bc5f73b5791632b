/* reference_fixture.cpp - the pages, the sample machines and the runs the
 * reference checks share. */
#include "reference_fixture.h"

#include <string.h>

using namespace testhost;

const char kOwnWindowLaunch[] = "W=0 X=0 Y=0 X2=0 Y2=0 A=0";
const char kHtmlFlags[] = "40000000";
const char kIniFlags[] = "20000000";

namespace {

bool EndsWith(const std::string &text, const char *end)
{
    const size_t length = strlen(end);
    return text.size() >= length && text.compare(text.size() - length, length, end) == 0;
}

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

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string FileLaunch(const char *flags, const std::string &file)
{
    return std::string(kOwnWindowLaunch) + " F=" + flags + " FN=" + file;
}

std::string PageText(const std::string &name)
{
    std::string path = std::string(DOCS_DIR) + "\\" + name;
    for (char &c : path)
        if (c == '/')
            c = '\\';
    return ReadWholeFile(path);
}

std::string KeyFormat(const std::string &key)
{
    std::string format;
    for (size_t i = 0; i < key.size();) {
        if (!IsDigit(key[i])) {
            format += key[i++];
            continue;
        }
        while (i < key.size() && IsDigit(key[i]))
            ++i;
        format += "%i";
    }
    return format;
}

void Unnamed::Check(const std::string &name, const std::string &where)
{
    if (!NamedInCode(reference_, name))
        missing_.insert(std::make_pair(name, where));
}

::testing::AssertionResult Unnamed::None(const char *what) const
{
    if (missing_.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << missing_.size() << " " << what << " not named as `name` in " << DOCS_DIR << ":";
    for (const auto &name : missing_)
        failure << "\n  `" << name.first << "` (" << name.second << ")";
    return failure;
}

void ReferenceDrift::SetUp()
{
    RemoveLanguage();
    reference_ = MarkdownOf(DOCS_DIR) + MarkdownOf(REFERENCE_PAGES_DIR);
    ASSERT_NE("", reference_) << "no reference (*.md) in " << DOCS_DIR;
    for (const std::string &name : FolderEntries(std::string(EXAMPLES_DIR) + "\\machines")) {
        if (EndsWith(name, ".ini"))
            machines_.push_back(name);
    }
    ASSERT_FALSE(machines_.empty()) << "no sample machine in " << EXAMPLES_DIR;
}

::testing::AssertionResult ReferenceDrift::PrepareMachine(const std::string &machine,
                                                          ProgramFolder *dir)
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

::testing::AssertionResult ReferenceDrift::RunsCleanly(const Launch &launch)
{
    const RunResult run = testhost::Run(launch);
    if (!run.finished)
        return Finished(run);
    if (run.exitCode != 0 || !run.boxes.empty())
        return ::testing::AssertionFailure() << launch.tail << ": exit code " << run.exitCode
                                             << ", " << run.boxes.size() << " box(es)";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ReferenceDrift::ResultKeyFormats(
    std::map<std::string, std::string> *formats)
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
            formats->insert(std::make_pair(KeyFormat(line.substr(0, line.find('='))), machine));
        }
    }
    return ::testing::AssertionSuccess();
}
