/* console.cpp - clearing the screen and waiting for a key. Text printed
 * through the C library is flushed first, so it lands before the clear and
 * is on the screen while the program waits. */
#include "console.h"

#include <conio.h>
#include <stdio.h>
#include <windows.h>

void ClearConsoleScreen(void)
{
    fflush(stdout);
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
    fflush(stdout);
    _getch();
}
