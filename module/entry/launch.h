/* launch.h - the module's entry behaviour: language, launch command line,
 * run mode, and the one report run (or the own window) it chooses. */
#ifndef TALVIDRA_LAUNCH_H
#define TALVIDRA_LAUNCH_H

#include <windows.h>

#include "launch_parse.h"

/* Launch values read from the command line, 0 at program start. */
extern LaunchValues launchValues;

/* Exit code of the self-report query: bit 0x02 set, bit 0x04 clear. */
enum { SELF_REPORT_EXIT_CODE = 2 };

/* Runs the launch for a command-line tail; returns the exit code. */
int RunLaunch(HINSTANCE hInstance, const char *tail, int showCommand);

#endif
