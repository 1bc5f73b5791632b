/* winmain.cpp - the module's GUI entry point. The shipped program links no
 * C runtime start-up code (cmake/ShippedProgram.cmake): the linker makes
 * WinMainCRTStartup the entry point of a GUI program, and it is all that
 * runs before WinMain. It hands WinMain the command-line tail and the show
 * command the process was started with, and ends the process with
 * WinMain's result as its exit code. */
#include <windows.h>

#include "launch.h"
#include "launch_parse.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR tail, int showCommand)
{
    return RunLaunch(hInstance, tail, showCommand);
}

extern "C" void WinMainCRTStartup(void)
{
    STARTUPINFOA startup;
    GetStartupInfoA(&startup);
    const int showCommand =
        (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT;
    char *tail = const_cast<char *>(CommandLineTail(GetCommandLineA()));
    ExitProcess((UINT)WinMain(GetModuleHandleA(NULL), NULL, tail, showCommand));
}
