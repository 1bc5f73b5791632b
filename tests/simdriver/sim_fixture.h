// The fixture of the simulated driver's tests: a drive-set file and a log
// of the test's own under TEST_WORK_DIR, named to the driver through
// TALVIDRA_DRIVES, and small helpers that send SMART requests through the
// driver seam as the survey does.
#ifndef SIMDRIVER_TEST_SIM_FIXTURE_H
#define SIMDRIVER_TEST_SIM_FIXTURE_H

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "driver/driver_seam.h"
#include "test_host.h"
#include "survey/smart_blocks.h"

// What one DriverIoControl call gave back.
struct IoResult {
    BOOL ok;
    DWORD error;
    DWORD returned;
    std::vector<uint8_t> out; // the whole output buffer after the call
};

using testhost::ReadWholeFile;

class SimDriverTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the drive-set file (the text as it stands, NULs included).
    ::testing::AssertionResult WriteDriveSet(const std::string &text)
    {
        return testhost::WriteWholeFile(drivesPath_, text);
    }
    // Turns the request log on (into logPath_).
    void UseLog() { SetEnvironmentVariableA("TALVIDRA_DRIVES_LOG", logPath_.c_str()); }

    // Opens a device as the survey does; the fixture closes what is left open.
    HANDLE Open(const char *name);
    ::testing::AssertionResult Close(HANDLE device);

    // A request block cleared and filled as the survey fills it.
    static SENDCMDINPARAMS Block(uint8_t feature, uint8_t drive, uint8_t driveHead);
    // Sends a request; outLength bytes of output (the buffer is preset with
    // 0xCC so untouched bytes show).
    static IoResult Call(HANDLE device, DWORD code, const void *in, DWORD inLength,
                         DWORD outLength);
    static IoResult Version(HANDLE device) { return Call(device, SMART_GET_VERSION, NULL, 0, 24); }
    // SMART READ DATA / READ THRESHOLDS (528-byte reply), RETURN STATUS (24).
    static IoResult Command(HANDLE device, uint8_t feature, uint8_t drive, uint8_t driveHead);

    std::string drivesPath_;
    std::string logPath_;
    std::vector<HANDLE> open_;
};

#endif
