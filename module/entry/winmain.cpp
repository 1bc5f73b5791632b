/* winmain.cpp - the module's GUI entry point. */
#include <windows.h>

#include "launch.h"
#include "launch_parse.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int showCommand)
{
    return RunLaunch(hInstance, CommandLineTail(GetCommandLineA()), showCommand);
}
