/* launch.cpp - what the module does for each launch command line.
 *
 * The host suite starts the module with its launch values (or a query word);
 * exactly one run flag is set from them, and either one report is written
 * into a file (in turn with other copies that write the same file) or the
 * host's edit control, or the module opens its own report window. A host
 * handle that names no window is refused like a command line the module
 * cannot use. Only the self-report query gives a non-zero exit code. */
#include "launch.h"

#include "output/module_context.h"
#include "output/run_flags.h"
#include "output_lock.h"
#include "report_run.h"
#include "resource.h"
#include "strings/local_strings.h"
#include "window/main_window.h"
#include "window/window_proc.h"

LaunchValues launchValues;

namespace {

const char kHiddenHtmlFile[] = "output.htm";
const char kHiddenIniFile[] = "c:\\object.ini";

/* How long a file-mode copy waits for the copies before it at the same file.
 * The largest report measured (20 drives of 30 attributes into an INI
 * results file) takes about 17 s under Wine, and a drive in standby spins up
 * for its first SMART command: two minutes let several such copies finish in
 * turn, while a copy stuck behind one that hangs still writes its report. */
const DWORD kOutputTurnWaitMs = 120000;

enum FileStart { FS_APPEND, FS_DELETE_FIRST };

/* One report into a file, in turn with other copies that write the same
 * file: from the deletion of the old file (hidden modes) to the last piece. */
int ReportIntoFile(HINSTANCE hInstance, BOOL *runFlag, const char *fileName, BOOL fileOutput,
                   FileStart start)
{
    *runFlag = TRUE;
    lstrcpynA(g_Context.szOutputFile, fileName, sizeof g_Context.szOutputFile);
    g_Context.bFileOutput = fileOutput;
    g_Context.hInstance = hInstance;
    OutputFileLock turn(g_Context.szOutputFile, kOutputTurnWaitMs);
    if (start == FS_DELETE_FIRST)
        DeleteFileA(g_Context.szOutputFile);
    RunReport();
    return 0;
}

/* The box of a command line the module cannot use, in the host's language. */
int RefuseLaunch(void)
{
    MessageBoxA(NULL, LoadLocalString(IDS_NOT_STANDALONE), NULL, MB_ICONERROR);
    return 0;
}

/* W must name one existing window. The message calls take HWND_BROADCAST,
 * and HWND_TOPMOST as well, to mean every top-level window of the desktop,
 * so neither may reach them. The class is not judged: hosts pass edit
 * controls under class names of their own. */
bool NamesOneWindow(HWND window)
{
    return window != HWND_BROADCAST && window != HWND_TOPMOST && IsWindow(window);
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
            return ReportIntoFile(hInstance, &bHtmlReport, kHiddenHtmlFile, TRUE,
                                  FS_DELETE_FIRST);
        case LW_TULIP3:
            return ReportIntoFile(hInstance, &bIniReport, kHiddenIniFile, FALSE,
                                  FS_DELETE_FIRST);
        case LW_TULIP:
            return RunOwnWindow(hInstance, showCommand);
        case LW_OTHER:
            break;
        }
        return RefuseLaunch();
    }

    g_Context.bFileOutput = FALSE;
    if (fields == LAUNCH_FIELD_COUNT && (dwLaunchFlags & LF_HTML_REPORT))
        return ReportIntoFile(hInstance, &bHtmlReport, launchValues.FN, TRUE, FS_APPEND);
    if (fields == LAUNCH_FIELD_COUNT && (dwLaunchFlags & LF_INI_REPORT))
        return ReportIntoFile(hInstance, &bIniReport, launchValues.FN, FALSE, FS_APPEND);

    if (launchValues.W != 0) {
        const HWND hostList = (HWND)(UINT_PTR)launchValues.W;
        if (!NamesOneWindow(hostList))
            return RefuseLaunch();
        bListReport = TRUE;
        g_Context.hwndList = hostList;
        RunReport();
        return 0;
    }
    return RunOwnWindow(hInstance, showCommand);
}
