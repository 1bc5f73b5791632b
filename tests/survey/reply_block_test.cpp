/* reply_block_test.cpp - the reply blocks the survey hands to the driver,
 * as they stand at the moment of the call: the version reply and every
 * sector reply cleared, and the sector reply's cBufferSize preset to 512 on
 * the NT family (attribute step) and left 0 on Windows 9x and in
 * ReadSmartData. The simulated driver cannot show this, so this program
 * links a driver seam of its own that looks at the blocks and answers every
 * request. */
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "driver/driver_seam.h"
#include "output/run_flags.h"
#include "survey/smart_device.h"
#include "survey/survey_drives.h"

namespace {

struct SectorRequest {
    uint8_t feature;
    uint32_t requestSize; /* cBufferSize of the request block */
    uint32_t replySize;   /* cBufferSize of the reply block before the call */
    bool replyCleared;    /* every other byte of the 528 is 0 */
    bool operator==(const SectorRequest &o) const
    {
        return feature == o.feature && requestSize == o.requestSize && replySize == o.replySize &&
               replyCleared == o.replyCleared;
    }
};

std::ostream &operator<<(std::ostream &out, const SectorRequest &r)
{
    return out << "{feature 0x" << std::hex << (int)r.feature << std::dec << ", request "
               << r.requestSize << ", reply " << r.replySize
               << (r.replyCleared ? ", cleared}" : ", NOT cleared}");
}

DWORD platform = VER_PLATFORM_WIN32_NT;
std::vector<SectorRequest> sectorRequests;
bool versionReplyCleared;
const HANDLE kDevice = (HANDLE)0x1234;

bool AllZero(const uint8_t *bytes, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

} // namespace

HANDLE DriverCreateFile(LPCSTR name, DWORD, DWORD, DWORD)
{
    const char *device = platform == VER_PLATFORM_WIN32_NT ? "\\\\.\\PhysicalDrive0" : "\\\\.\\smartvsd";
    return strcmp(name, device) == 0 ? kDevice : INVALID_HANDLE_VALUE;
}

BOOL DriverIoControl(HANDLE device, DWORD controlCode, LPVOID in, DWORD, LPVOID out,
                     DWORD outLength, LPDWORD bytesReturned)
{
    if (device != kDevice)
        return FALSE;
    if (bytesReturned)
        *bytesReturned = outLength;
    if (controlCode == SMART_GET_VERSION) {
        GETVERSIONINPARAMS *reply = (GETVERSIONINPARAMS *)out;
        versionReplyCleared = AllZero((const uint8_t *)out, sizeof *reply);
        reply->bVersion = 1;
        reply->bIDEDeviceMap = 0x03; /* positions 0 and 1 on Windows 9x */
        reply->fCapabilities = CAP_ATA_ID_CMD | CAP_SMART_CMD;
        return TRUE;
    }
    const SENDCMDINPARAMS *request = (const SENDCMDINPARAMS *)in;
    if (controlCode == SMART_RCV_DRIVE_DATA) {
        SENDCMDOUTPARAMS *reply = (SENDCMDOUTPARAMS *)out;
        sectorRequests.push_back({request->irDriveRegs.bFeaturesReg, request->cBufferSize,
                                  reply->cBufferSize,
                                  AllZero((const uint8_t *)out + 4, sizeof *reply - 4)});
        return TRUE;
    }
    SENDCMDOUTREGS *reply = (SENDCMDOUTREGS *)out;
    reply->irDriveRegs.bCylLowReg = SMART_CYL_LOW;
    reply->irDriveRegs.bCylHighReg = SMART_CYL_HI;
    return TRUE;
}

BOOL DriverCloseHandle(HANDLE device)
{
    return device == kDevice;
}

BOOL DriverGetVersionEx(OSVERSIONINFOA *info)
{
    info->dwPlatformId = platform;
    return TRUE;
}

namespace {

class ReplyBlocks : public ::testing::Test {
protected:
    void SetUp() override
    {
        sectorRequests.clear();
        versionReplyCleared = false;
        memset(&SmartVersionInfo, 0xFF, sizeof SmartVersionInfo);
        bListReport = bHtmlReport = bIniReport = FALSE;
    }
};

const SectorRequest kReadData = {SMART_READ_DATA, 512, 0, true};

TEST_F(ReplyBlocks, NtFamilyPresetsTheAttributeReplies)
{
    platform = VER_PLATFORM_WIN32_NT;
    SurveyDrives();
    EXPECT_TRUE(versionReplyCleared);
    const std::vector<SectorRequest> expected = {kReadData,
                                                 {SMART_READ_THRESHOLDS, 0, 512, true},
                                                 {SMART_READ_DATA, 0, 512, true}};
    EXPECT_EQ(expected, sectorRequests);
}

TEST_F(ReplyBlocks, NineXAnnouncesTheSectorInTheRequestInstead)
{
    platform = VER_PLATFORM_WIN32_WINDOWS;
    SurveyDrives();
    EXPECT_TRUE(versionReplyCleared);
    const SectorRequest thresholds = {SMART_READ_THRESHOLDS, 512, 0, true};
    const SectorRequest data = {SMART_READ_DATA, 512, 0, true};
    const std::vector<SectorRequest> expected = {kReadData, thresholds, data,
                                                 kReadData, thresholds, data};
    EXPECT_EQ(expected, sectorRequests);
}

} // namespace
