/* survey_fixture.cpp - in-process survey runs against the simulated driver. */
#include "survey_fixture.h"

#include "marker_markup.h"
#include "output/html_writer.h"
#include "output/ini_results.h"
#include "output/list_sink.h"
#include "output/module_context.h"
#include "output/run_flags.h"
#include "output_files.h"
#include "settings/settings_file.h"
#include "strings/local_strings.h"
#include "survey/survey_drives.h"

namespace {

HWND listFrame;
HWND listEdit;

std::string SettingsIniPath()
{
    return ProgramFolder() + SETTINGS_INI_NAME;
}

void ResetRun()
{
    bListReport = FALSE;
    bHtmlReport = FALSE;
    bIniReport = FALSE;
    g_Context.hwndList = NULL;
    g_Context.bFileOutput = FALSE;
    g_Context.szOutputFile[0] = '\0';
    nHtmlTables = 0;
    bListFull = FALSE;
}

} // namespace

void SurveyTest::SetUpTestSuite()
{
    if (listFrame)
        return;
    listFrame = CreateWindowExA(0, "STATIC", "survey test", WS_POPUP, 0, 0, 600, 400, NULL, NULL,
                                GetModuleHandleA(NULL), NULL);
    listEdit = CreateWindowExA(0, "EDIT", "", WS_CHILD | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0, 600,
                               400, listFrame, NULL, GetModuleHandleA(NULL), NULL);
    SendMessageA(listEdit, EM_SETLIMITTEXT, 0, 0);
}

void SurveyTest::SetUp()
{
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char &c : name)
        if (c == '/' || c == '\\' || c == ':')
            c = '_';
    WorkFolder("survey");
    folder_ = WorkFolder(("survey\\" + name).c_str());
    for (const char *file : {"DRIVES.INI", "requests.log", "report.htm", "results.ini"})
        DeleteFileA((folder_ + "\\" + file).c_str());
    SetEnvironmentVariableA("TALVIDRA_DRIVES", (folder_ + "\\DRIVES.INI").c_str());
    SetEnvironmentVariableA("TALVIDRA_DRIVES_LOG", (folder_ + "\\requests.log").c_str());
    HideAttributes(nullptr);
    Language(0);
    ResetRun();
    WriteMarkupIni(kMarkerMarkup);
}

void SurveyTest::TearDown()
{
    SetEnvironmentVariableA("TALVIDRA_DRIVES", NULL);
    SetEnvironmentVariableA("TALVIDRA_DRIVES_LOG", NULL);
    ResetRun();
}

::testing::AssertionResult SurveyTest::Machine(const std::string &driveSet)
{
    return WriteWholeFile(folder_ + "\\DRIVES.INI", driveSet);
}

void SurveyTest::HideAttributes(const char *value)
{
    const std::string path = SettingsIniPath();
    WritePrivateProfileStringA("SETTINGS", "iHideAttributes", value, path.c_str());
    WritePrivateProfileStringA(NULL, NULL, NULL, path.c_str());
}

void SurveyTest::Language(int index)
{
    iCurrentLanguage = index;
}

std::string SurveyTest::ListReport()
{
    SetWindowTextA(listEdit, "");
    ResetRun();
    bListReport = TRUE;
    g_Context.hwndList = listEdit;
    SurveyDrives();
    ResetRun();
    const int length = GetWindowTextLengthA(listEdit);
    std::string text(length + 1, '\0');
    text.resize(GetWindowTextA(listEdit, &text[0], length + 1));
    return text;
}

std::string SurveyTest::HtmlReport()
{
    const std::string path = folder_ + "\\report.htm";
    /* A file-mode run makes its file before the report starts. */
    WriteWholeFile(path, "");
    ResetRun();
    bHtmlReport = TRUE;
    g_Context.bFileOutput = TRUE;
    lstrcpynA(g_Context.szOutputFile, path.c_str(), sizeof g_Context.szOutputFile);
    SurveyDrives();
    ResetRun();
    return ReadWholeFile(path);
}

std::string SurveyTest::IniReport()
{
    const std::string path = folder_ + "\\results.ini";
    DeleteFileA(path.c_str());
    WritePrivateProfileStringA(NULL, NULL, NULL, path.c_str());
    ResetRun();
    bIniReport = TRUE;
    lstrcpynA(g_Context.szOutputFile, path.c_str(), sizeof g_Context.szOutputFile);
    IniResultsBegin();
    SurveyDrives();
    /* As a run ends: the cache flushed, the file checked whole. */
    WritePrivateProfileStringA(NULL, NULL, NULL, path.c_str());
    EXPECT_TRUE(IniResultsEnd());
    ResetRun();

    std::string text;
    const std::string bytes = ReadWholeFile(path);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        text += bytes[i];
    }
    const std::string header = "[Settings]\n";
    return text.compare(0, header.size(), header) == 0 ? text.substr(header.size()) : text;
}

std::vector<std::string> SurveyTest::RequestLog() const
{
    std::vector<std::string> lines;
    const std::string bytes = ReadWholeFile(folder_ + "\\requests.log");
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string DriveSection(const std::string &list, int drive)
{
    const std::string heading = "\r\nDRIVE " + std::to_string(drive) + "\r\n\r\n";
    const size_t start = list.find(heading);
    if (start == std::string::npos)
        return "(no heading DRIVE " + std::to_string(drive) + ")";
    const size_t body = start + heading.size();
    const size_t next = list.find("\r\nDRIVE ", body);
    return list.substr(body, next == std::string::npos ? std::string::npos : next - body);
}

int Occurrences(const std::string &text, const std::string &part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}
