/* launch.h - the module's entry behaviour: language, launch command line,
 * run mode, and the one report run (or the own window) it chooses. */
#ifndef TALVIDRA_LAUNCH_H
#define TALVIDRA_LAUNCH_H

#include <windows.h>

#include "launch_parse.h"

/* Launch values read from the command line, 0 at program start. */
extern LaunchValues launchValues;

/* Exit codes beside 0 (a report, or a running copy's window refreshed) and
 * SINK_FAILURE_EXIT_CODE (output/sink_failure.h). The self-report query:
 * bit 0x02 set, bit 0x04 clear. A command line the module cannot use (after
 * its box): a host that passed it learns so without a person at the screen.
 * The own window could not be created (after its box). */
enum {
    SELF_REPORT_EXIT_CODE = 2,
    REFUSED_LAUNCH_EXIT_CODE = 3,
    NO_WINDOW_EXIT_CODE = 4
};

/* Runs the launch for a command-line tail; returns the exit code. */
int RunLaunch(HINSTANCE hInstance, const char *tail, int showCommand);

#endif
