/* debug_lines.cpp - the debugger lines of other processes, as a trace viewer
 * sees them: the shared buffer "DBWIN_BUFFER" and its two events, through
 * which OutputDebugStringA hands each line (with its process id) to the one
 * listener of the session when no debugger is attached. */
#include "test_host.h"

namespace testhost {

namespace {

const DWORD kBufferSize = 4096;
const DWORD kPollMs = 50;

struct SharedBuffer {
    DWORD processId;
    char text[kBufferSize - sizeof(DWORD)];
};

} // namespace

DebugLines::DebugLines()
{
    bufferReady_ = CreateEventA(nullptr, FALSE, FALSE, "DBWIN_BUFFER_READY");
    dataReady_ = CreateEventA(nullptr, FALSE, FALSE, "DBWIN_DATA_READY");
    mapping_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kBufferSize,
                                  "DBWIN_BUFFER");
    if (!bufferReady_ || !dataReady_ || !mapping_ || GetLastError() == ERROR_ALREADY_EXISTS) {
        error_ = "another listener holds the debugger lines, or they cannot be read: error " +
                 std::to_string(GetLastError());
        return;
    }
    view_ = MapViewOfFile(mapping_, FILE_MAP_READ, 0, 0, kBufferSize);
    if (!view_) {
        error_ = "the debugger line buffer cannot be mapped: error " +
                 std::to_string(GetLastError());
        return;
    }
    InitializeCriticalSection(&lock_);
    thread_ = CreateThread(nullptr, 0, Listen, this, 0, nullptr);
}

DebugLines::~DebugLines()
{
    if (thread_) {
        stop_ = true;
        WaitForSingleObject(thread_, INFINITE);
        CloseHandle(thread_);
        DeleteCriticalSection(&lock_);
    }
    if (view_)
        UnmapViewOfFile(view_);
    for (HANDLE handle : {mapping_, dataReady_, bufferReady_})
        if (handle)
            CloseHandle(handle);
}

::testing::AssertionResult DebugLines::Listening() const
{
    if (thread_)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << error_;
}

DWORD WINAPI DebugLines::Listen(void *self)
{
    DebugLines *lines = (DebugLines *)self;
    const SharedBuffer *buffer = (const SharedBuffer *)lines->view_;
    SetEvent(lines->bufferReady_);
    while (!lines->stop_) {
        if (WaitForSingleObject(lines->dataReady_, kPollMs) != WAIT_OBJECT_0)
            continue;
        const std::string text(buffer->text, strnlen(buffer->text, sizeof buffer->text));
        EnterCriticalSection(&lines->lock_);
        lines->seen_.push_back({buffer->processId, text});
        LeaveCriticalSection(&lines->lock_);
        SetEvent(lines->bufferReady_);
    }
    return 0;
}

std::vector<std::string> DebugLines::Of(DWORD processId)
{
    std::vector<std::string> lines;
    if (!thread_)
        return lines;
    EnterCriticalSection(&lock_);
    for (const auto &line : seen_)
        if (line.first == processId)
            lines.push_back(line.second);
    LeaveCriticalSection(&lock_);
    return lines;
}

} // namespace testhost
