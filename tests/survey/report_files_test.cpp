/* report_files_test.cpp - whole reports of the module built with the
 * simulated SMART driver, started through the test host as the host suite
 * starts it: the text list as the host's edit control holds it, the HTML
 * file with a marker mark-up, and the INI results file, for two small
 * machines and in English and German. Each is compared with a file in
 * tests/survey/expected (UTF-8, line ends shown as LF). A report that
 * differs is written into the test work folder, ready to compare. */
#include <string>

#include "marker_markup.h"
#include "test_host.h"
#include "test_paths.h"

using namespace testhost;

namespace {

/* The marker snippets with a document header and footer. */
const std::string kMarkup = std::string(kMarkerMarkup) +
                            "[HTMLHeader]\r\n1=<html>\r\n2=<body>\r\n"
                            "[HTMLFooter]\r\n1=</body>\r\n2=</html>\r\n";

enum class Sink { List, Html, Ini };

struct ReportCase {
    const char *machine;  /* tests/survey/machines/<machine>.ini */
    int language;
    const char *languageTag;
    Sink sink;
};

std::string ExpectedName(const ReportCase &c)
{
    static const char *const kinds[] = {"list.txt", "htm", "ini"};
    return std::string(c.machine) + "." + c.languageTag + "." + kinds[(int)c.sink];
}

/* A case is shown as the expected file it is compared with. */
void PrintTo(const ReportCase &c, std::ostream *out) { *out << ExpectedName(c); }

/* Text of the system's ANSI code page as UTF-8, each CR LF as LF. */
std::string Normalised(const std::string &ansi, UINT codePage)
{
    std::string text;
    if (!ansi.empty()) {
        const int wide = MultiByteToWideChar(codePage, 0, ansi.data(), (int)ansi.size(), NULL, 0);
        std::wstring w(wide, L'\0');
        MultiByteToWideChar(codePage, 0, ansi.data(), (int)ansi.size(), &w[0], wide);
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, w.data(), wide, NULL, 0, NULL, NULL);
        text.assign(bytes, '\0');
        WideCharToMultiByte(CP_UTF8, 0, w.data(), wide, &text[0], bytes, NULL, NULL);
    }
    std::string result;
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            result += text[i];
    return result;
}

::testing::AssertionResult SameAsExpected(const std::string &actual, const std::string &name)
{
    const std::string expected =
        Normalised(ReadWholeFile(std::string(TESTS_DIR) + "\\survey\\expected\\" + name), CP_UTF8);
    if (actual == expected)
        return ::testing::AssertionSuccess();
    const std::string saved = std::string(TEST_WORK_DIR) + "\\survey-reports";
    MakeFolder(saved);
    WriteInto(saved, name.c_str(), actual);
    size_t line = 1, at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) {
        if (actual[at] == '\n')
            ++line;
        ++at;
    }
    return ::testing::AssertionFailure()
           << name << " differs from line " << line << " on; the report is in " << saved << "\\"
           << name << "\n--- expected from there:\n"
           << expected.substr(expected.rfind('\n', at) + 1, 300) << "\n--- actual:\n"
           << actual.substr(actual.rfind('\n', at) + 1, 300);
}

class ReportFiles : public ::testing::TestWithParam<ReportCase> {
protected:
    SavedHostSettings saved_;
};

TEST_P(ReportFiles, MatchTheExpectedFile)
{
    const ReportCase &c = GetParam();
    SetLanguage(c.language);
    ProgramFolder dir;
    ASSERT_TRUE(PrepareProgramFolder(TALVIDRA_SIM_EXE, &dir));
    const std::string machine =
        std::string(TESTS_DIR) + "\\survey\\machines\\" + c.machine + ".ini";
    ASSERT_TRUE(CopyInto(dir.folder, machine.c_str(), kDrivesIni));
    ASSERT_TRUE(WriteInto(dir.folder, kMarkupIni, kMarkup));

    std::string report;
    if (c.sink == Sink::List) {
        HostList list;
        RunResult run = testhost::Run(LaunchOf(dir.program, "W=" + list.HandleText() + " X=0 Y=0 X2=0 Y2=0 A=0"));
        ASSERT_TRUE(Finished(run));
        EXPECT_EQ(0u, run.exitCode);
        report = list.Text();
    } else {
        const bool html = c.sink == Sink::Html;
        const std::string file = PathIn(dir.folder, html ? "report.htm" : "results.ini");
        RunResult run = testhost::Run(LaunchOf(dir.program, std::string("W=0 X=0 Y=0 X2=0 Y2=0 A=0 F=") +
                                                      (html ? "40000000" : "20000000") +
                                                      " FN=" + file));
        ASSERT_TRUE(Finished(run));
        EXPECT_EQ(0u, run.exitCode);
        EXPECT_TRUE(run.boxes.empty()) << run.boxes[0];
        report = ReadWholeFile(file);
    }
    EXPECT_TRUE(SameAsExpected(Normalised(report, CP_ACP), ExpectedName(c)));
}

INSTANTIATE_TEST_SUITE_P(
    Machines, ReportFiles,
    ::testing::Values(ReportCase{"small-nt", 0, "en", Sink::List},
                      ReportCase{"small-nt", 0, "en", Sink::Html},
                      ReportCase{"small-nt", 0, "en", Sink::Ini},
                      ReportCase{"small-nt", 8, "de", Sink::List},
                      ReportCase{"small-nt", 8, "de", Sink::Html},
                      ReportCase{"small-nt", 8, "de", Sink::Ini},
                      ReportCase{"small-9x", 0, "en", Sink::List},
                      ReportCase{"small-9x", 0, "en", Sink::Html},
                      ReportCase{"small-9x", 0, "en", Sink::Ini}),
    [](const ::testing::TestParamInfo<ReportCase> &info) {
        std::string name = ExpectedName(info.param);
        for (char &ch : name)
            if (ch == '.' || ch == '-')
                ch = '_';
        return name;
    });

} // namespace
