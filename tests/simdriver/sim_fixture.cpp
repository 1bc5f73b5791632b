// The fixture of the simulated driver's tests.
#include "sim_fixture.h"

#include <ctype.h>
#include <string.h>

#include "test_paths.h"


void SimDriverTest::SetUp()
{
    const testing::TestInfo *info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char &c : name) {
        if (!isalnum((unsigned char)c))
            c = '_';
    }
    const std::string base = std::string(TEST_WORK_DIR) + "\\simdriver_" + name;
    drivesPath_ = base + ".ini";
    logPath_ = base + ".log";
    DeleteFileA(drivesPath_.c_str());
    DeleteFileA(logPath_.c_str());
    SetEnvironmentVariableA("TALVIDRA_DRIVES", drivesPath_.c_str());
    SetEnvironmentVariableA("TALVIDRA_DRIVES_LOG", NULL);
}

void SimDriverTest::TearDown()
{
    for (HANDLE device : open_)
        DriverCloseHandle(device);
    SetEnvironmentVariableA("TALVIDRA_DRIVES", NULL);
    SetEnvironmentVariableA("TALVIDRA_DRIVES_LOG", NULL);
    DeleteFileA(drivesPath_.c_str());
    DeleteFileA(logPath_.c_str());
}

HANDLE SimDriverTest::Open(const char *name)
{
    HANDLE device = DriverCreateFile(name, GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
    if (device != INVALID_HANDLE_VALUE)
        open_.push_back(device);
    return device;
}

::testing::AssertionResult SimDriverTest::Close(HANDLE device)
{
    for (size_t i = 0; i < open_.size(); ++i) {
        if (open_[i] == device) {
            open_.erase(open_.begin() + i);
            break;
        }
    }
    if (!DriverCloseHandle(device))
        return ::testing::AssertionFailure() << "DriverCloseHandle(" << device << ") failed";
    return ::testing::AssertionSuccess();
}

SENDCMDINPARAMS SimDriverTest::Block(uint8_t feature, uint8_t drive, uint8_t driveHead)
{
    SENDCMDINPARAMS block;
    memset(&block, 0, sizeof block);
    block.cBufferSize = feature == SMART_RETURN_STATUS ? 0 : SMART_SECTOR_SIZE;
    block.irDriveRegs.bFeaturesReg = feature;
    block.irDriveRegs.bCylLowReg = SMART_CYL_LOW;
    block.irDriveRegs.bCylHighReg = SMART_CYL_HI;
    block.irDriveRegs.bDriveHeadReg = driveHead;
    block.irDriveRegs.bCommandReg = SMART_CMD;
    block.bDriveNumber = drive;
    return block;
}

IoResult SimDriverTest::Call(HANDLE device, DWORD code, const void *in, DWORD inLength,
                             DWORD outLength)
{
    IoResult result;
    result.out.assign(outLength > 0 ? outLength : 1, 0xCC);
    result.returned = 0xDEADBEEF;
    SetLastError(0xBAD);
    result.ok = DriverIoControl(device, code, const_cast<void *>(in), inLength,
                                outLength > 0 ? result.out.data() : NULL, outLength,
                                &result.returned);
    result.error = GetLastError();
    return result;
}

IoResult SimDriverTest::Command(HANDLE device, uint8_t feature, uint8_t drive, uint8_t driveHead)
{
    const SENDCMDINPARAMS block = Block(feature, drive, driveHead);
    const DWORD code = feature == SMART_RETURN_STATUS ? SMART_SEND_DRIVE_COMMAND : SMART_RCV_DRIVE_DATA;
    const DWORD outLength =
        feature == SMART_RETURN_STATUS ? sizeof(SENDCMDOUTREGS) : sizeof(SENDCMDOUTPARAMS);
    return Call(device, code, &block, SMART_REQUEST_LENGTH, outLength);
}
