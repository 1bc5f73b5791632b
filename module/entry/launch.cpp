/* launch.cpp - what the module does for each launch command line.
 *
 * The host suite starts the module with its launch values (or a query word);
 * exactly one run flag is set from them, and either one report is written
 * into a file or the host's edit control, or the module opens its own report
 * window. Only the self-report query gives a non-zero exit code. */
#include "launch.h"

#include "output/module_context.h"
#include "report_run.h"
#include "resource.h"
#include "run_flags.h"
#include "strings/local_strings.h"
#include "window/main_window.h"

LaunchValues launchValues;

namespace {

const char kHiddenHtmlFile[] = "output.htm";
const char kHiddenIniFile[] = "c:\\object.ini";

int ReportIntoFile(HINSTANCE hInstance, BOOL *runFlag, const char *fileName, BOOL fileOutput)
{
    *runFlag = TRUE;
    lstrcpynA(g_Context.szOutputFile, fileName, sizeof g_Context.szOutputFile);
    g_Context.bFileOutput = fileOutput;
    g_Context.hInstance = hInstance;
    RunReport();
    return 0;
}

int RunOwnWindow(HINSTANCE hInstance, int showCommand)
{
    bListReport = TRUE;
    HICON icon = LoadIconA(hInstance, MAKEINTRESOURCEA(LocalResourceId(LRK_ICON, IDI_MODULE)));
    if (CreateMainWindow(hInstance, LoadLocalString(IDS_WINDOW_TITLE), 0, 0, 0, 0, icon,
                         showCommand, &g_Context, WndProc, OurCallback) != 1)
        return 0;
    RunReport();
    const int exitCode = RunMessageLoop(&g_Context);
    DestroyMainWindow(&g_Context);
    return exitCode;
}

} // namespace

int RunLaunch(HINSTANCE hInstance, const char *tail, int showCommand)
{
    SelectLanguage(hInstance);

    const int fields = ParseLaunchValues(tail, &launchValues);
    dwLaunchFlags = launchValues.F;

    if (fields < LAUNCH_MIN_FIELDS) {
        switch (MatchLaunchWord(tail)) {
        case LW_SELFREPORT:
            return SELF_REPORT_EXIT_CODE;
        case LW_TULIP2:
            DeleteFileA(kHiddenHtmlFile);
            return ReportIntoFile(hInstance, &bHtmlReport, kHiddenHtmlFile, TRUE);
        case LW_TULIP3:
            DeleteFileA(kHiddenIniFile);
            return ReportIntoFile(hInstance, &bIniReport, kHiddenIniFile, FALSE);
        case LW_TULIP:
            return RunOwnWindow(hInstance, showCommand);
        case LW_OTHER:
            break;
        }
        MessageBoxA(NULL, LoadLocalString(IDS_NOT_STANDALONE), NULL, MB_ICONERROR);
        return 0;
    }

    g_Context.bFileOutput = FALSE;
    if (fields == LAUNCH_FIELD_COUNT && (dwLaunchFlags & LF_HTML_REPORT))
        return ReportIntoFile(hInstance, &bHtmlReport, launchValues.FN, TRUE);
    if (fields == LAUNCH_FIELD_COUNT && (dwLaunchFlags & LF_INI_REPORT))
        return ReportIntoFile(hInstance, &bIniReport, launchValues.FN, FALSE);

    if (launchValues.W != 0) {
        bListReport = TRUE;
        g_Context.hwndList = (HWND)(UINT_PTR)launchValues.W;
        RunReport();
        return 0;
    }
    return RunOwnWindow(hInstance, showCommand);
}
