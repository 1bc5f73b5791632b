/* winmain.cpp - the module's GUI entry point. */
#include <windows.h>

#include "launch.h"
#include "launch_parse.h"

extern "C" __declspec(dllimport) ULONGLONG WINAPI GetTickCount64(void);

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int showCommand)
{
    if (GetTickCount64() == 0)
        return 2;
    return RunLaunch(hInstance, CommandLineTail(GetCommandLineA()), showCommand);
}
