// The report run: the opening and closing of each sink around the survey,
// the error mode around it, and the refresh callback.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "entry/report_run.h"
#include "output/module_context.h"
#include "output/run_flags.h"
#include "output_files.h"
#include "recording_driver.h"
#include "strings/local_strings.h"
#include "test_host.h"
#include "test_paths.h"

namespace {

using testhost::ReadWholeFile;

size_t Count(const std::string &text, const std::string &piece)
{
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

const char kExplanationStart[] = " SMART drive information is not available.\r\n\r\n";

class ReportRun : public testing::Test {
protected:
    void SetUp() override
    {
        testhost::RemoveLanguage();
        SelectLanguage(LoadLibraryExA(TALVIDRA_REAL_EXE, NULL, LOAD_LIBRARY_AS_DATAFILE));
        ZeroMemory(&g_Context, sizeof g_Context);
        bListReport = bHtmlReport = bIniReport = FALSE;
        dwLaunchFlags = 0;
        recordingDriver = RecordingDriver();
        frame_ = CreateWindowA("STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 600, 400, NULL, NULL,
                               NULL, NULL);
        list_ = CreateWindowA("EDIT", "", WS_CHILD | ES_MULTILINE | ES_READONLY, 0, 0, 600, 400,
                              frame_, NULL, NULL, NULL);
        output_ = std::string(TEST_WORK_DIR) + "\\report_run.htm";
        DeleteFileA(output_.c_str());
    }

    void TearDown() override { DestroyWindow(frame_); }

    std::string ListText() const
    {
        std::string text(GetWindowTextLengthA(list_) + 1, '\0');
        text.resize(GetWindowTextA(list_, &text[0], (int)text.size()));
        return text;
    }

    void UseHtmlFile()
    {
        WriteMarkupIni("[HTMLHeader]\r\n1=<html>\r\n2=<body>\r\n[HTMLFooter]\r\n1=</body></html>\r\n"
                       "[HTMLCodes]\r\nHeading1=<h1>\r\nEndHeading1=</h1>\r\nHeading2=<h2>\r\n"
                       "EndHeading2=</h2>\r\n");
        bHtmlReport = TRUE;
        g_Context.bFileOutput = TRUE;
        /* A file-mode run makes its file before the report starts. */
        testhost::WriteWholeFile(output_, "");
        lstrcpynA(g_Context.szOutputFile, output_.c_str(), MAX_PATH);
    }

    testhost::SavedHostSettings savedSettings_;
    HWND frame_ = nullptr;
    HWND list_ = nullptr;
    std::string output_;
};

TEST_F(ReportRun, ListStartsWithTheTitleHeadingOfTheFamily)
{
    const struct {
        DWORD platformId;
        const char *start;
    } cases[] = {
        {VER_PLATFORM_WIN32_NT, "\r\n SMART INFORMATION\r\n\r\n SMART drive information"},
        {VER_PLATFORM_WIN32_WINDOWS,
         "\r\n SMART INFORMATION\r\n\r\n\r\n SMART DETECTION CAPABILITIES\r\n\r\n\r\n"
         " SMART drive information"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.platformId);
        recordingDriver.platformId = c.platformId;
        SetWindowTextA(list_, "");
        bListReport = TRUE;
        g_Context.hwndList = list_;
        RunReport();
        const std::string text = ListText();
        EXPECT_EQ(c.start, text.substr(0, strlen(c.start)));
        EXPECT_EQ(1u, Count(text, kExplanationStart));
    }
}

TEST_F(ReportRun, ListReportIsAddedToWhatTheListHolds)
{
    SetWindowTextA(list_, "host text");
    bListReport = TRUE;
    g_Context.hwndList = list_;
    RunReport();
    EXPECT_EQ("host text\r\n SMART INFORMATION\r\n", ListText().substr(0, 31));
}

TEST_F(ReportRun, EachHtmlRunAppendsOneWholeDocument)
{
    UseHtmlFile();
    RunReport();
    const std::string first = ReadWholeFile(output_);
    EXPECT_EQ(0u, first.find("<html>\r\n<body>\r\n<h1> SMART Information</h1>"));
    EXPECT_EQ(first.size() - strlen("</body></html>\r\n"), first.find("</body></html>\r\n"));
    EXPECT_EQ(1u, Count(first, "<html>"));
    EXPECT_EQ(1u, Count(first, kExplanationStart)) << "the explanation without any device";

    RunReport();
    EXPECT_EQ(first + first, ReadWholeFile(output_));
}

TEST_F(ReportRun, HtmlOnWindows9xAddsTheCapabilitiesTitle)
{
    recordingDriver.platformId = VER_PLATFORM_WIN32_WINDOWS;
    UseHtmlFile();
    RunReport();
    EXPECT_NE(std::string::npos,
              ReadWholeFile(output_).find("<h1> SMART Information</h1>\r\n<hr>\r\n<br>\r\n"
                                    "<h2> SMART Detection Capabilities\r\n</h2>\r\n"));
}

TEST_F(ReportRun, SurveyRunsWithCriticalErrorBoxesOffAndTheModeIsRestored)
{
    const UINT before = SEM_NOGPFAULTERRORBOX;
    const UINT saved = SetErrorMode(before);
    bIniReport = TRUE;
    RunReport();
    const UINT after = SetErrorMode(saved);
    ASSERT_EQ(1u, recordingDriver.errorModesAtOpen.size());
    EXPECT_EQ(0x8001u, recordingDriver.errorModesAtOpen[0]);
    EXPECT_EQ(before, after);
}

TEST_F(ReportRun, IniRunWithoutDevicesWritesNothing)
{
    SetWindowTextA(list_, "");
    bIniReport = TRUE;
    lstrcpynA(g_Context.szOutputFile, output_.c_str(), MAX_PATH);
    RunReport();
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(output_.c_str()));
    EXPECT_EQ("", ListText());
}

TEST_F(ReportRun, CallbackRunsTheReportOnlyForRequestOne)
{
    bIniReport = TRUE;
    const struct {
        DWORD request;
        size_t runs;
    } cases[] = {{1, 1}, {0x00010001, 1}, {2, 0}, {0, 0}, {0x00000101, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.request);
        recordingDriver.errorModesAtOpen.clear();
        OurCallback(c.request, 7, 9);
        EXPECT_EQ(c.runs, recordingDriver.errorModesAtOpen.size());
    }
}

} // namespace
