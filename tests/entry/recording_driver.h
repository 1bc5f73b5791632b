// recording_driver.h - a driver seam for the report-run tests: no device
// opens, and every open records the error mode in force at that moment.
#ifndef TALVIDRA_TESTS_RECORDING_DRIVER_H
#define TALVIDRA_TESTS_RECORDING_DRIVER_H

#include <windows.h>

#include <vector>

struct RecordingDriver {
    std::vector<UINT> errorModesAtOpen;
    DWORD platformId = VER_PLATFORM_WIN32_NT;
};

extern RecordingDriver recordingDriver;

#endif
