/* launch.cpp - what the module does for each launch command line.
 *
 * The host suite starts the module with its launch values (or a query word);
 * exactly one run flag is set from them, and either one report is written
 * into a file (in turn with other copies that write the same file) or the
 * host's edit control, or the module opens its own report window. A host
 * handle that names no window is refused like a command line the module
 * cannot use. The self-report query, a refused command line and an own
 * window that could not be created answer with exit codes of their own
 * (launch.h); a report that did not reach its file or the host's control
 * whole ends with the failure code and one debugger line (sink_failure.h). */
#include "launch.h"

#include "output/host_answer_watch.h"
#include "output/ini_results.h"
#include "output/module_context.h"
#include "output/run_flags.h"
#include "output/sink_failure.h"
#include "report_run.h"
#include "resource.h"
#include "settings/settings_file.h"
#include "strings/local_strings.h"
#include "target_file/temp_file.h"
#include "target_file/turn.h"
#include "window/main_window.h"
#include "window/window_proc.h"

LaunchValues launchValues;

namespace {

const char kHiddenHtmlFile[] = "output.htm";
const char kHiddenIniFile[] = "c:\\object.ini";

/* "the host's window " and eight digits. */
enum { HOST_WINDOW_NAME_SIZE = 32 };

const UINT kNoErrorBoxes = SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX;

enum FileStart { FS_APPEND, FS_DELETE_FIRST };

/* The report into the target, in turn with other copies that write the same
 * file: the temporary file made, the report run into it, the target
 * replaced. FALSE, with the failure kept, when the report is not there whole. */
BOOL WriteReportFile(HINSTANCE hInstance, BOOL profileFile, FileStart start)
{
    static OutputTarget target;
    if (!ResolveOutputTarget(g_Context.szOutputFile, profileFile, &target))
        return FALSE;
    OutputFileLock turn(target.identity, OutputTurnWaitMs(hInstance));
    if (!turn.owned()) {
        NoteSinkFailure(turn.noLock() ? "no turn at the file can be had"
                                      : "another copy is still writing it",
                        turn.noLock() ? GetLastError() : 0);
        return FALSE;
    }
    TempFile temp;
    if (!StartOutputFile(&target, start == FS_APPEND, &temp)) {
        DropOutputFile(&target, &temp);
        return FALSE;
    }
    lstrcpynA(g_Context.szOutputFile, target.tempPath, sizeof g_Context.szOutputFile);
    if (profileFile)
        IniResultsBegin();
    RunReport();
    if (SinkFailed() || !FinishOutputFile(&target, &temp, profileFile, start == FS_DELETE_FIRST)) {
        DropOutputFile(&target, &temp);
        return FALSE;
    }
    return TRUE;
}

/* The exit code of a run whose sink was watched. */
int RunEnd(void)
{
    if (!SinkFailed())
        return 0;
    TraceSinkFailure();
    return SINK_FAILURE_EXIT_CODE;
}

/* One report into a file (the hidden modes replace the old file, the others
 * add to it), with the system's critical-error boxes off throughout: the
 * host runs the module unattended. */
int ReportIntoFile(HINSTANCE hInstance, BOOL *runFlag, const char *fileName, BOOL fileOutput,
                   FileStart start)
{
    *runFlag = TRUE;
    lstrcpynA(g_Context.szOutputFile, fileName, sizeof g_Context.szOutputFile);
    g_Context.bFileOutput = fileOutput;
    g_Context.hInstance = hInstance;
    SinkFailureWatch(g_Context.szOutputFile);
    const UINT previousErrorMode = SetErrorMode(kNoErrorBoxes);
    WriteReportFile(hInstance, !fileOutput, start);
    SetErrorMode(previousErrorMode);
    return RunEnd();
}

/* The box of a command line the module cannot use, in the host's language:
 * a person who started the module by hand reads it, a host the exit code. */
int RefuseLaunch(void)
{
    MessageBoxA(NULL, LoadLocalString(IDS_NOT_STANDALONE), NULL, MB_ICONERROR);
    return REFUSED_LAUNCH_EXIT_CODE;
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
    switch (CreateMainWindow(hInstance, LoadLocalString(IDS_WINDOW_TITLE), 0, 0, 0, 0, icon,
                             showCommand, &g_Context, WndProc, OurCallback)) {
    case MW_CREATED:
        break;
    case MW_COPY_REFRESHED:
        return 0;
    default:
        return NO_WINDOW_EXIT_CODE;
    }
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
        char sink[HOST_WINDOW_NAME_SIZE];
        wsprintfA(sink, "the host's window %08lX", (unsigned long)launchValues.W);
        SinkFailureWatch(sink);
        StartHostAnswerWatch();
        RunReport();
        return RunEnd();
    }
    return RunOwnWindow(hInstance, showCommand);
}
