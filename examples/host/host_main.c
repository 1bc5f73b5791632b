/* host_main.c - the example host: a window with an edit control from which
 * the module is started in each of its modes, as a host suite wires it.
 *
 * Menu "Run": HTML report, INI results, host list, own window, self-report
 * query. Each run builds the module's command line, starts the module,
 * serves this thread's messages while it waits (bounded per mode), reads
 * the exit code, tells a report, a failed run and a machine without a SMART
 * device apart, and writes what it found into its edit control, the
 * module's own cause line of a failed run among it (received as the
 * session's debug-output listener, debug_output.h). In the host-list mode
 * the same edit control receives the report.
 *
 * The same runs without clicking, for scripts and tests:
 *   HOST.EXE /mode html|ini|list|window|selfreport [/module PATH] [/out FILE] [/log FILE]
 * runs the one mode as the menu item does, writes the edit control's text
 * into the /log file and ends with the outcome as its exit code (below).
 * /module defaults to TALVIDRA.EXE beside this program, /out to TALVSMRT.HTM
 * or TALVSMRT.INI in the folder for temporary files. */
#include <windows.h>

#include <stdlib.h>

#include "debug_output.h"
#include "module_run.h"
#include "results.h"

/* The outcomes, also the exit codes of the command-line form. */
enum {
    HOST_REPORT = 0,       /* the report was had (the query answered, the window shown) */
    HOST_FAILED = 1,       /* the module says its report did not reach its sink whole, it
                              refused the command line, or its own window could not be made */
    HOST_NO_DEVICE = 2,    /* a whole report of a machine without a SMART device */
    HOST_TIMED_OUT = 3,    /* no end within the mode's time */
    HOST_NOT_STARTED = 4,  /* the command line could not be built or the start failed */
    HOST_UNEXPECTED = 5,   /* an exit code the mode does not give */
    HOST_REFRESHED = 6,    /* own window: a running copy's window took the report */
    HOST_USAGE = 64        /* the command line of this program is not understood */
};

#define IDC_HOST_LIST 100
#define IDM_RUN_FIRST 200   /* + RunMode */
#define WM_APP_BATCH (WM_APP + 1)

static const char kClassName[] = "TalvidraExampleHost";
static const char kUsage[] =
    "HOST.EXE [/mode html|ini|list|window|selfreport] [/module PATH] [/out FILE] [/log FILE]";

static HINSTANCE g_instance;
static HWND g_frame, g_list;
static BOOL g_running;
static char g_modulePath[MAX_PATH];
static char g_moduleFolder[MAX_PATH];   /* the module's current folder */
static const char *g_outArg;      /* /out */
static const char *g_logArg;      /* /log */
static int g_batchMode = -1;      /* /mode, or -1 for the menu */
static int g_exitCode;

static void AppendText(const char *text)
{
    int end = GetWindowTextLengthA(g_list);
    SendMessageA(g_list, EM_SETSEL, (WPARAM)end, (LPARAM)end);
    SendMessageA(g_list, EM_REPLACESEL, FALSE, (LPARAM)text);
}

static void AppendLine(const char *line)
{
    AppendText(line);
    AppendText("\r\n");
}

/* The file a file-mode run writes: /out, or a fixed name in the folder for
 * temporary files, with its folder in the short form so that the name holds
 * no blank (FN ends at the first one). The folder must exist. */
static BOOL OutputFileOf(RunMode mode, char *out, int outSize)
{
    char full[MAX_PATH], folder[MAX_PATH];
    char *name;
    if (g_outArg) {
        if (!GetFullPathNameA(g_outArg, sizeof full, full, &name) || !name)
            return FALSE;
    } else {
        DWORD length = GetTempPathA(sizeof full - 13, full);
        if (!length || length >= sizeof full - 13)
            return FALSE;
        name = full + length;
        lstrcpynA(name, mode == RUN_HTML ? "TALVSMRT.HTM" : "TALVSMRT.INI", 13);
    }
    lstrcpynA(folder, full, (int)(name - full) + 1);
    if (!GetShortPathNameA(folder, folder, sizeof folder))
        return FALSE;
    if (lstrlenA(folder) + lstrlenA(name) >= outSize)
        return FALSE;
    wsprintfA(out, "%s%s", folder, name);
    return TRUE;
}

static void ReportIniResults(const char *file, int *outcome)
{
    static IniSummary summary;   /* 128 drives: too large for the stack of a window procedure */
    char line[200];
    int i;

    ReadIniResults(file, &summary);
    if (summary.drives == 0) {
        AppendLine("No SMART device: the results hold no drive.");
        *outcome = HOST_NO_DEVICE;
        return;
    }
    for (i = 0; i < MAX_SUMMARY_DRIVES; ++i) {
        const DriveSummary *drive = &summary.drive[i];
        if (!drive->present)
            continue;
        wsprintfA(line, "Drive %d: %s; verdict: %s; %d attributes, %d failed%s%s.", i,
                  drive->answered ? "SMART data" : "no SMART data",
                  drive->verdict < 0 ? "none" :
                      drive->verdict ? "predictive failures" : "no predictive failures",
                  drive->attributes, drive->failed,
                  drive->exceedsDesignLife ? "; exceeding its design life" : "",
                  drive->predictsDataLoss ? "; predicting data loss" : "");
        AppendLine(line);
    }
    if (summary.ignoredKeys) {
        wsprintfA(line, "%d keys of drives %d and up not summed up.", summary.ignoredKeys,
                  MAX_SUMMARY_DRIVES);
        AppendLine(line);
    }
    *outcome = HOST_REPORT;
}

static void ReportHtmlFile(const char *file, int *outcome)
{
    char *text = ReadWholeFile(file);
    if (!text) {
        AppendLine("The HTML report cannot be read.");
        *outcome = HOST_UNEXPECTED;
        return;
    }
    if (ReportNamesADrive(text)) {
        AppendLine("HTML report written.");
        *outcome = HOST_REPORT;
    } else {
        AppendLine("No SMART device: the report holds the explanation and no drive.");
        *outcome = HOST_NO_DEVICE;
    }
    HeapFree(GetProcessHeap(), 0, text);
}

/* The report the module appended to the list, after its first `before`
 * characters. */
static void ReportListText(int before, int *outcome)
{
    int length = GetWindowTextLengthA(g_list);
    char *text = (char *)HeapAlloc(GetProcessHeap(), 0, (SIZE_T)length + 1);
    if (!text) {
        *outcome = HOST_UNEXPECTED;
        return;
    }
    GetWindowTextA(g_list, text, length + 1);
    if (ReportNamesADrive(text + (before < length ? before : length))) {
        AppendLine("Report appended to the host list.");
        *outcome = HOST_REPORT;
    } else {
        AppendLine("No SMART device: the report holds the explanation and no drive.");
        *outcome = HOST_NO_DEVICE;
    }
    HeapFree(GetProcessHeap(), 0, text);
}

static void ReportDescription(void)
{
    HMODULE file = LoadLibraryExA(g_modulePath, NULL, LOAD_LIBRARY_AS_DATAFILE);
    int language = (int)GetProfileIntA("BRMRWIN", "CurrentLanguage", 0);
    char entry[128], line[160];
    int n;
    if (!file)
        return;
    for (n = 1; n <= 6; ++n) {
        ReadDescriptionEntry(file, language, n, entry, sizeof entry);
        wsprintfA(line, "Description entry %d: %s", n, entry);
        AppendLine(line);
    }
    FreeLibrary(file);
}

/* What the exit code of a finished run means for the mode. */
static int JudgeExit(RunMode mode, const RunOutcome *run, const char *file, int listBefore)
{
    char line[200];
    int outcome = HOST_UNEXPECTED;

    wsprintfA(line, "The module ended with exit code %lu after %lu ms.", run->exitCode,
              run->waitedMs);
    AppendLine(line);
    if (mode == RUN_SELFREPORT) {
        if (run->exitCode == 2) {
            AppendLine("It answers the self-report query (bit 0x02 set, bit 0x04 clear).");
            ReportDescription();
            return HOST_REPORT;
        }
        AppendLine("That is not the query's answer.");
        return HOST_UNEXPECTED;
    }
    if (mode == RUN_WINDOW && run->exitCode == 0) {
        AppendLine("It showed no report window: a copy already running took the refresh.");
        return HOST_REFRESHED;
    }
    if (run->exitCode == 1) {
        AppendLine("The run failed: the report did not reach its sink whole.");
        AppendLine(run->causeLine[0] ? run->causeLine
                                     : "(No debug line was received: another listener holds "
                                       "the debug output, or the system has none.)");
        return HOST_FAILED;
    }
    if (run->exitCode == 3) {
        AppendLine("The run failed: the module refused its command line (after its message "
                   "box) and wrote nothing.");
        return HOST_FAILED;
    }
    if (mode == RUN_WINDOW && run->exitCode == 4) {
        AppendLine("The run failed: the module could not create its report window (its "
                   "message box said which part).");
        return HOST_FAILED;
    }
    if (run->exitCode != 0) {
        AppendLine("That exit code is not one of the mode's.");
        return HOST_UNEXPECTED;
    }
    switch (mode) {
    case RUN_INI:
        ReportIniResults(file, &outcome);
        break;
    case RUN_HTML:
        ReportHtmlFile(file, &outcome);
        break;
    case RUN_LIST:
        ReportListText(listBefore, &outcome);
        break;
    default:
        break;
    }
    return outcome;
}

static const char *ModeName(RunMode mode)
{
    static const char *const names[] = {"HTML report", "INI results", "host list",
                                        "own window", "self-report query"};
    return names[mode];
}

static int RunOnce(RunMode mode)
{
    char file[MAX_PATH], commandLine[MAX_PATH + 360], why[160], line[MAX_PATH + 360];
    RunOutcome run;
    int listBefore, outcome;

    file[0] = '\0';
    wsprintfA(line, "-- %s --", ModeName(mode));
    AppendLine(line);
    if ((mode == RUN_HTML || mode == RUN_INI) && !OutputFileOf(mode, file, sizeof file)) {
        AppendLine("Not started: the output file's folder has no usable path.");
        return HOST_NOT_STARTED;
    }
    if (!BuildCommandLine(mode, g_modulePath, file, g_list, commandLine, sizeof commandLine,
                          why, sizeof why)) {
        wsprintfA(line, "Not started: %s.", why);
        AppendLine(line);
        return HOST_NOT_STARTED;
    }
    /* The module adds to what a file holds: a fresh report needs a fresh file. */
    if (file[0])
        DeleteFileA(file);
    AppendLine(commandLine);
    listBefore = GetWindowTextLengthA(g_list);

    RunModule(mode, commandLine, g_moduleFolder[0] ? g_moduleFolder : NULL, &run);
    switch (run.end) {
    case ENDED_NOT_STARTED:
    case ENDED_TIMED_OUT:
        wsprintfA(line, "Not finished: %s.", run.reason);
        AppendLine(line);
        outcome = run.end == ENDED_TIMED_OUT ? HOST_TIMED_OUT : HOST_NOT_STARTED;
        break;
    case ENDED_WINDOW_OPEN:
        AppendLine("The module shows its report window and runs until the user closes it.");
        outcome = HOST_REPORT;
        break;
    default:
        outcome = JudgeExit(mode, &run, file, listBefore);
        break;
    }
    return outcome;
}

/* One run at a time: the menu is greyed while the module runs, and the
 * host's window stays open (the module may be writing into its control). */
static int RunFromMenu(RunMode mode)
{
    HMENU menu = GetMenu(g_frame);
    int outcome;
    g_running = TRUE;
    EnableMenuItem(menu, 0, MF_BYPOSITION | MF_GRAYED);
    DrawMenuBar(g_frame);
    outcome = RunOnce(mode);
    EnableMenuItem(menu, 0, MF_BYPOSITION | MF_ENABLED);
    DrawMenuBar(g_frame);
    g_running = FALSE;
    return outcome;
}

static void WriteLog(const char *path)
{
    int length = GetWindowTextLengthA(g_list);
    char *text = (char *)HeapAlloc(GetProcessHeap(), 0, (SIZE_T)length + 1);
    HANDLE file;
    DWORD written;
    if (!text)
        return;
    length = GetWindowTextA(g_list, text, length + 1);
    file = CreateFileA(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file != INVALID_HANDLE_VALUE) {
        WriteFile(file, text, (DWORD)length, &written, NULL);
        CloseHandle(file);
    }
    HeapFree(GetProcessHeap(), 0, text);
}

static HMENU BuildMenu(void)
{
    HMENU bar = CreateMenu(), run = CreatePopupMenu();
    int mode;
    for (mode = RUN_HTML; mode <= RUN_SELFREPORT; ++mode)
        AppendMenuA(run, MF_STRING, IDM_RUN_FIRST + mode, ModeName((RunMode)mode));
    AppendMenuA(bar, MF_POPUP, (UINT_PTR)run, "&Run");
    return bar;
}

static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        g_list = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "",
                                 WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE |
                                     ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                                 0, 0, 0, 0, window, (HMENU)IDC_HOST_LIST, g_instance, NULL);
        if (!g_list)
            return -1;
        /* The default limit (30,000 characters on the NT family) would stop a
         * report of a few drives; 0 asks for the most the system allows. */
        SendMessageA(g_list, EM_SETLIMITTEXT, 0, 0);
        return 0;
    case WM_SIZE:
        MoveWindow(g_list, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) >= IDM_RUN_FIRST && LOWORD(wParam) <= IDM_RUN_FIRST + RUN_SELFREPORT &&
            !g_running)
            RunFromMenu((RunMode)(LOWORD(wParam) - IDM_RUN_FIRST));
        return 0;
    case WM_APP_BATCH:
        g_exitCode = RunFromMenu((RunMode)g_batchMode);
        if (g_logArg)
            WriteLog(g_logArg);
        DestroyWindow(window);
        return 0;
    case WM_CLOSE:
        if (g_running) {
            MessageBeep(MB_ICONEXCLAMATION);
            return 0;
        }
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(g_exitCode);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

/* Reads this program's own command line; FALSE when it is not understood. */
static BOOL ReadArguments(int argc, char **argv)
{
    static const char *const modes[] = {"html", "ini", "list", "window", "selfreport"};
    int i, m;
    for (i = 1; i < argc; i += 2) {
        if (i + 1 >= argc)
            return FALSE;
        if (lstrcmpiA(argv[i], "/mode") == 0) {
            for (m = 0; m < 5 && lstrcmpiA(argv[i + 1], modes[m]) != 0; ++m)
                ;
            if (m == 5)
                return FALSE;
            g_batchMode = m;
        } else if (lstrcmpiA(argv[i], "/module") == 0) {
            if (lstrlenA(argv[i + 1]) >= MAX_PATH)
                return FALSE;
            lstrcpynA(g_modulePath, argv[i + 1], sizeof g_modulePath);
        } else if (lstrcmpiA(argv[i], "/out") == 0) {
            g_outArg = argv[i + 1];
        } else if (lstrcmpiA(argv[i], "/log") == 0) {
            g_logArg = argv[i + 1];
        } else {
            return FALSE;
        }
    }
    return TRUE;
}

/* The folder of the module's program file, the module's current folder;
 * "" (this program's own current folder) when the path has none. */
static void ModuleFolderOf(const char *modulePath)
{
    char *name;
    if (!GetFullPathNameA(modulePath, sizeof g_moduleFolder, g_moduleFolder, &name) || !name)
        g_moduleFolder[0] = '\0';
    else
        *name = '\0';
}

/* TALVIDRA.EXE beside this program. */
static void DefaultModulePath(void)
{
    char *slash;
    DWORD length = GetModuleFileNameA(NULL, g_modulePath, sizeof g_modulePath);
    if (!length || length >= sizeof g_modulePath)
        g_modulePath[0] = '\0';
    slash = g_modulePath;
    for (char *p = g_modulePath; *p; ++p)
        if (*p == '\\')
            slash = p + 1;
    if (slash + 12 < g_modulePath + sizeof g_modulePath)
        lstrcpynA(slash, "TALVIDRA.EXE", 13);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show)
{
    WNDCLASSA windowClass;
    MSG msg;

    g_instance = instance;
    DefaultModulePath();
    if (!ReadArguments(__argc, __argv)) {
        MessageBoxA(NULL, kUsage, "Example host", MB_ICONINFORMATION | MB_OK);
        return HOST_USAGE;
    }
    ModuleFolderOf(g_modulePath);
    /* The module's failure line arrives as debug output; a host that became
     * the module's debugger instead would stop serving its messages. */
    ListenToDebugOutput();
    ZeroMemory(&windowClass, sizeof windowClass);
    windowClass.lpfnWndProc = FrameProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(NULL, IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kClassName;
    if (!RegisterClassA(&windowClass))
        return HOST_NOT_STARTED;
    g_frame = CreateWindowExA(0, kClassName, "Example host", WS_OVERLAPPEDWINDOW,
                              CW_USEDEFAULT, CW_USEDEFAULT, 640, 480, NULL, BuildMenu(), instance,
                              NULL);
    if (!g_frame)
        return HOST_NOT_STARTED;
    ShowWindow(g_frame, show);
    UpdateWindow(g_frame);
    if (g_batchMode >= 0)
        PostMessageA(g_frame, WM_APP_BATCH, 0, 0);
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return (int)msg.wParam;
}
