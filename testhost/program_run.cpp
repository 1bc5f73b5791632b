/* program_run.cpp - starting a program as the host suite does (the quoted
 * program path, a blank, the tail) and waiting for it while serving the
 * host's windows and the program's message boxes. */
#include "box_watch.h"

namespace testhost {

namespace {

const DWORD kServeStepMs = 50;
const UINT kKilledExitCode = 0xDEAD;

std::string FolderOf(const std::string &path)
{
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string ChildEnvironment(const std::vector<EnvSetting> &settings)
{
    char *current = GetEnvironmentStringsA();
    std::string block = BuildEnvironmentBlock(current, settings);
    FreeEnvironmentStringsA(current);
    return block;
}

std::string DescribeBoxes(const std::vector<MessageBoxSeen> &boxes)
{
    ::testing::Message text;
    text << boxes.size() << " message box(es)";
    for (const MessageBoxSeen &box : boxes)
        text << "\n  " << box;
    return text.GetString();
}

struct TitleSearch {
    DWORD pid;
    const char *title;
    HWND found;
};

BOOL CALLBACK MatchTitle(HWND window, LPARAM param)
{
    TitleSearch *search = (TitleSearch *)param;
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    char text[512] = "";
    if (pid == search->pid && GetWindowTextA(window, text, sizeof text) &&
        lstrcmpA(text, search->title) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

Launch LaunchOf(const std::string &program, const std::string &tail)
{
    Launch launch;
    launch.program = program;
    launch.tail = tail;
    return launch;
}

Program::Program(const Launch &launch) : launch_(launch)
{
    std::string commandLine = "\"" + launch.program + "\" " + launch.tail;
    std::string folder = launch.currentDir.empty() ? FolderOf(launch.program) : launch.currentDir;
    std::string environment = ChildEnvironment(launch.env);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    HANDLE output = INVALID_HANDLE_VALUE;
    if (!launch.outputFile.empty()) {
        SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
        output = CreateFileA(launch.outputFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                             &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = INVALID_HANDLE_VALUE;
        startup.hStdOutput = startup.hStdError = output;
    }
    DWORD flags = launch.shareConsole ? 0 : DETACHED_PROCESS;
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr,
                        output != INVALID_HANDLE_VALUE, flags, &environment[0], folder.c_str(),
                        &startup, &info_)) {
        startError_ = "cannot start " + commandLine + " in " + folder + ", error " +
                      std::to_string(GetLastError());
        info_ = PROCESS_INFORMATION();
    }
    if (output != INVALID_HANDLE_VALUE)
        CloseHandle(output);
}

Program::~Program()
{
    if (running())
        Kill();
    if (info_.hProcess) {
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
}

::testing::AssertionResult Program::Started() const
{
    if (info_.hProcess)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << startError_;
}

bool Program::running() const
{
    return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

bool Program::Serve(DWORD waitMs)
{
    MsgWaitForMultipleObjects(1, &info_.hProcess, FALSE, waitMs, QS_ALLINPUT);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    if (!running()) {
        GetExitCodeProcess(info_.hProcess, &exitCode_);
        return false;
    }
    /* A program that writes into the host list sends a message per line:
     * looking for boxes after each one would slow every line down. */
    if (GetTickCount() - lastBoxLook_ >= kServeStepMs) {
        ServeMessageBoxes(info_.dwProcessId, launch_.answer, &boxes_, &answered_);
        lastBoxLook_ = GetTickCount();
    }
    return true;
}

void Program::Kill()
{
    TerminateProcess(info_.hProcess, kKilledExitCode);
    WaitForSingleObject(info_.hProcess, 10000);
    GetExitCodeProcess(info_.hProcess, &exitCode_);
}

::testing::AssertionResult Program::WaitForExit()
{
    if (!info_.hProcess)
        return Started();
    DWORD start = GetTickCount();
    while (Serve(kServeStepMs)) {
        if (GetTickCount() - start > launch_.timeoutMs) {
            Kill();
            return ::testing::AssertionFailure()
                   << launch_.program << " " << launch_.tail << ": did not end within "
                   << launch_.timeoutMs << " ms and was killed; " << DescribeBoxes(boxes_);
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Program::WaitUntil(const std::function<bool()> &condition,
                                              const char *what)
{
    if (!info_.hProcess)
        return Started();
    DWORD start = GetTickCount();
    for (;;) {
        if (condition())
            return ::testing::AssertionSuccess();
        if (!Serve(kServeStepMs)) {
            if (condition())
                return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure()
                   << launch_.tail << ": the program ended with exit code " << exitCode_
                   << " before " << what << "; " << DescribeBoxes(boxes_);
        }
        if (GetTickCount() - start > launch_.timeoutMs) {
            return ::testing::AssertionFailure()
                   << launch_.tail << ": no " << what << " within " << launch_.timeoutMs
                   << " ms; " << DescribeBoxes(boxes_);
        }
    }
}

bool Program::WaitUnserved(DWORD ms) const
{
    return info_.hProcess && WaitForSingleObject(info_.hProcess, ms) == WAIT_OBJECT_0;
}

void Program::Suspend() const
{
    SuspendThread(info_.hThread);
}

void Program::Resume() const
{
    ResumeThread(info_.hThread);
}

HWND Program::FindWindowTitled(const char *title) const
{
    TitleSearch search = {info_.dwProcessId, title, nullptr};
    EnumWindows(MatchTitle, (LPARAM)&search);
    return search.found;
}

::testing::AssertionResult Program::WaitForWindow(const char *title, HWND *window)
{
    std::string what = std::string("window titled \"") + title + "\"";
    *window = nullptr;
    return WaitUntil([&] { return (*window = FindWindowTitled(title)) != nullptr; },
                     what.c_str());
}

::testing::AssertionResult Program::WaitForBoxes(size_t count)
{
    std::string what = std::to_string(count) + " message box(es)";
    return WaitUntil([&] { return boxes_.size() >= count; }, what.c_str());
}

RunResult Run(const Launch &launch)
{
    RunResult result;
    Program program(launch);
    ::testing::AssertionResult ended = program.WaitForExit();
    result.finished = ended;
    if (!ended)
        result.error = ended.message();
    result.exitCode = program.exitCode();
    result.boxes = program.boxes();
    return result;
}

::testing::AssertionResult Finished(const RunResult &result)
{
    if (result.finished)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << result.error;
}

} // namespace testhost
