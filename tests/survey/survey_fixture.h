/* survey_fixture.h - the drive survey run in-process against the simulated
 * SMART driver: each test describes a machine as a drive-set file, runs
 * SurveyDrives into one sink (a text list of this program, an HTML file
 * with a marker mark-up, an INI results file) and reads back what the
 * sink and the driver's request log hold. */
#ifndef TALVIDRA_TESTS_SURVEY_FIXTURE_H
#define TALVIDRA_TESTS_SURVEY_FIXTURE_H

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

class SurveyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    /* The drive-set file the simulated driver plays. */
    ::testing::AssertionResult Machine(const std::string &driveSet);
    /* iHideAttributes in TALVIDRA.INI beside this program; nullptr removes
     * the key. */
    void HideAttributes(const char *value);
    /* iCurrentLanguage for the texts (0 English). */
    void Language(int index);

    /* One SurveyDrives into the sink; each returns what the sink holds. */
    std::string ListReport();
    std::string HtmlReport();
    /* The results file after its "[Settings]" line, each CR LF shown as
     * '\n': the keys in the order of the file. */
    std::string IniReport();

    /* The request log's lines (without their CR LF) since the test began. */
    std::vector<std::string> RequestLog() const;

    std::string folder_;
};

/* The text that follows the list heading text (written by ReportHeading as
 * "\r\n" HEADING "\r\n\r\n") up to the next drive heading or the end. */
std::string DriveSection(const std::string &list, int drive);

/* Counts the non-overlapping occurrences of part in text. */
int Occurrences(const std::string &text, const std::string &part);

#endif
