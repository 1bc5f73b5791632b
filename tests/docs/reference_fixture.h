/* reference_fixture.h - what the reference checks share: the pages of docs/
 * as one text, the sample machines and a module folder prepared for one, a
 * run that must end cleanly, the INI result key formats the module writes,
 * and the list of names a check found unnamed in the reference. */
#ifndef TALVIDRA_REFERENCE_FIXTURE_H
#define TALVIDRA_REFERENCE_FIXTURE_H

#include <map>
#include <string>
#include <vector>

#include "markdown_reader.h"
#include "test_host.h"
#include "test_paths.h"

/* The pages of one interface each, under docs/. */
#define REFERENCE_PAGES_DIR DOCS_DIR "\\reference"

extern const char kOwnWindowLaunch[];   /* "W=0 X=0 Y=0 X2=0 Y2=0 A=0" */
extern const char kHtmlFlags[];         /* "40000000" */
extern const char kIniFlags[];          /* "20000000" */

/* The launch values of a file mode with the flags and the output file. */
std::string FileLaunch(const char *flags, const std::string &file);

/* The page's text: name relative to docs/ ("guide.md",
 * "reference/command-line.md") or to the tree's top ("../README.md"). */
std::string PageText(const std::string &name);

/* The key with every run of decimal digits (a drive index, an attribute
 * ID) turned back into "%i": dwDrive1_Atr194_Value gives
 * dwDrive%i_Atr%i_Value. Plain logic. */
std::string KeyFormat(const std::string &key);

/* Names the reference lacks, each with the run that showed it first. */
class Unnamed {
public:
    explicit Unnamed(const std::string &reference) : reference_(reference) {}
    void Check(const std::string &name, const std::string &where);
    ::testing::AssertionResult None(const char *what) const;

private:
    const std::string &reference_;
    std::map<std::string, std::string> missing_;
};

class ReferenceDrift : public ::testing::Test {
protected:
    void SetUp() override;

    /* The module's folder as the host suite keeps it, with the sample
     * machine as the simulated driver's drive set and the sample mark-up;
     * one folder per test and machine, as the tests run side by side. */
    static ::testing::AssertionResult PrepareMachine(const std::string &machine,
                                                     testhost::ProgramFolder *dir);
    /* Runs the module to its end, without a box, exit code 0. */
    static ::testing::AssertionResult RunsCleanly(const testhost::Launch &launch);
    /* The key formats of the INI results the module writes on the sample
     * machines, each with the first machine that wrote it. */
    ::testing::AssertionResult ResultKeyFormats(std::map<std::string, std::string> *formats);

    testhost::SavedHostSettings saved_;
    std::string reference_;   /* every Markdown file of docs/ and docs/reference/ */
    std::vector<std::string> machines_;
};

#endif
