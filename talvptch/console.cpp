/* console.cpp - writing text, clearing the screen and waiting for a key. */
#include "console.h"

#include <conio.h>
#include <stdarg.h>
#include <stdio.h>
#include <windows.h>

#include "line_ends.h"

void ConsoleWrite(const char *text)
{
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    char chunk[512];
    DWORD written;
    while (*text) {
        const size_t used = CopyWithCarriageReturns(chunk, sizeof chunk, &text);
        WriteFile(output, chunk, (DWORD)used, &written, NULL);
    }
}

void ConsolePrint(const char *format, ...)
{
    char text[CONSOLE_TEXT_SIZE];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    ConsoleWrite(text);
}

void ClearConsoleScreen(void)
{
    HANDLE hOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(hOutput, &info))
        return;
    const DWORD cells = (DWORD)info.dwSize.X * (DWORD)info.dwSize.Y;
    const COORD home = {0, 0};
    DWORD written;
    FillConsoleOutputCharacterA(hOutput, ' ', cells, home, &written);
    FillConsoleOutputAttribute(hOutput, info.wAttributes, cells, home, &written);
    SetConsoleCursorPosition(hOutput, home);
}

void WaitForKey(void)
{
    _getch();
}
