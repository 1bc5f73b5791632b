/* console.cpp - a console shared with the console programs a test starts:
 * keys typed into its input, text read from its screen. */
#include "test_host.h"

#include "screen_text.h"

namespace testhost {

namespace {

/* The console's input or screen buffer, opened by name. */
class ConsoleBuffer {
public:
    explicit ConsoleBuffer(const char *name)
        : handle_(CreateFileA(name, GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                              nullptr))
    {
    }
    ~ConsoleBuffer()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    ConsoleBuffer(const ConsoleBuffer &) = delete;
    ConsoleBuffer &operator=(const ConsoleBuffer &) = delete;
    HANDLE get() const { return handle_; }
    bool ok() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

} // namespace

::testing::AssertionResult UseSharedConsole()
{
    static bool attached = false;
    if (attached)
        return ::testing::AssertionSuccess();
    FreeConsole();
    if (!AllocConsole())
        return ::testing::AssertionFailure() << "AllocConsole failed, error " << GetLastError();
    attached = true;
    return ::testing::AssertionSuccess();
}

void ClearConsole()
{
    ConsoleBuffer screen("CONOUT$");
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (screen.ok() && GetConsoleScreenBufferInfo(screen.get(), &info)) {
        COORD home = {0, 0};
        DWORD written = 0;
        FillConsoleOutputCharacterA(screen.get(), ' ', (DWORD)info.dwSize.X * info.dwSize.Y,
                                    home, &written);
        SetConsoleCursorPosition(screen.get(), home);
    }
    ConsoleBuffer input("CONIN$");
    if (input.ok())
        FlushConsoleInputBuffer(input.get());
}

::testing::AssertionResult SendConsoleKey(char key)
{
    ConsoleBuffer input("CONIN$");
    if (!input.ok())
        return ::testing::AssertionFailure() << "no console input, error " << GetLastError();
    INPUT_RECORD records[2] = {};
    for (int i = 0; i < 2; ++i) {
        KEY_EVENT_RECORD &event = records[i].Event.KeyEvent;
        records[i].EventType = KEY_EVENT;
        event.bKeyDown = i == 0;
        event.wRepeatCount = 1;
        event.wVirtualKeyCode = LOBYTE(VkKeyScanA(key));
        event.wVirtualScanCode = (WORD)MapVirtualKeyA(event.wVirtualKeyCode, 0);
        event.uChar.AsciiChar = key;
    }
    DWORD written = 0;
    if (!WriteConsoleInputA(input.get(), records, 2, &written) || written != 2)
        return ::testing::AssertionFailure() << "WriteConsoleInputA failed, error "
                                             << GetLastError();
    return ::testing::AssertionSuccess();
}

std::string ReadConsoleScreen()
{
    ConsoleBuffer screen("CONOUT$");
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!screen.ok() || !GetConsoleScreenBufferInfo(screen.get(), &info))
        return std::string();
    int width = info.dwSize.X, height = info.dwSize.Y;
    std::string cells((size_t)width * height, ' ');
    COORD home = {0, 0};
    DWORD read = 0;
    ReadConsoleOutputCharacterA(screen.get(), &cells[0], (DWORD)cells.size(), home, &read);
    return ScreenText(cells.data(), width, height);
}

} // namespace testhost
