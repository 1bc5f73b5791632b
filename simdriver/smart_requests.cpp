/* smart_requests.cpp - validation of SMART request blocks, as a strict
 * disk driver refuses what it cannot send to the drive. */
#include "smart_requests.h"

#include <string.h>

#include "sim_errors.h"

namespace {

enum { VERSION_REPLY_LENGTH = sizeof(GETVERSIONINPARAMS),
       SECTOR_REPLY_LENGTH = sizeof(SENDCMDOUTPARAMS),
       REGISTER_REPLY_LENGTH = sizeof(SENDCMDOUTREGS) };

int FeatureFits(uint32_t controlCode, uint8_t feature)
{
    if (controlCode == SMART_RCV_DRIVE_DATA)
        return feature == SMART_READ_DATA || feature == SMART_READ_THRESHOLDS;
    return feature == SMART_RETURN_STATUS;
}

/* The 9x drive at a position: present in IDEDeviceMap and not ATAPI, with
 * the drive/head register that selects it (bit 0x10 for the slave). */
int NinexDriveFits(const SimDevice *keys, unsigned position, uint8_t driveHead)
{
    if (position >= SIM_IDE_POSITIONS)
        return 0;
    const unsigned present = 1u << position;
    const unsigned atapi = 1u << (position + 4);
    if (!(keys->ideDeviceMap & present) || (keys->ideDeviceMap & atapi))
        return 0;
    const uint8_t expected =
        (uint8_t)(DRIVE_HEAD_MASTER | ((position & 1) ? DRIVE_HEAD_SLAVE_BIT : 0));
    return driveHead == expected;
}

} // namespace

uint32_t CheckSmartRequest(const SimDeviceId *device, const SimDevice *keys, uint32_t controlCode,
                           const uint8_t *in, uint32_t inLength, uint32_t outLength,
                           SimCommand *command)
{
    if (controlCode != SMART_GET_VERSION && controlCode != SMART_RCV_DRIVE_DATA &&
        controlCode != SMART_SEND_DRIVE_COMMAND)
        return SIM_ERROR_INVALID_FUNCTION;
    if (controlCode == SMART_GET_VERSION)
        return outLength < VERSION_REPLY_LENGTH ? SIM_ERROR_INSUFFICIENT_BUFFER : SIM_ERROR_SUCCESS;

    if (!in || inLength < SMART_REQUEST_LENGTH)
        return SIM_ERROR_INSUFFICIENT_BUFFER;
    SENDCMDINPARAMS request;
    memset(&request, 0, sizeof request);
    memcpy(&request, in, SMART_REQUEST_LENGTH);
    const IDEREGS &regs = request.irDriveRegs;
    if (regs.bCommandReg != SMART_CMD || regs.bCylLowReg != SMART_CYL_LOW ||
        regs.bCylHighReg != SMART_CYL_HI || !FeatureFits(controlCode, regs.bFeaturesReg))
        return SIM_ERROR_INVALID_PARAMETER;
    if (device->kind == SIM_DEVICE_PHYSICAL_DRIVE) {
        if (request.bDriveNumber != device->number)
            return SIM_ERROR_INVALID_PARAMETER;
    } else if (!NinexDriveFits(keys, request.bDriveNumber, regs.bDriveHeadReg)) {
        return SIM_ERROR_INVALID_PARAMETER;
    }
    const uint32_t replyLength =
        controlCode == SMART_RCV_DRIVE_DATA ? SECTOR_REPLY_LENGTH : REGISTER_REPLY_LENGTH;
    if (outLength < replyLength)
        return SIM_ERROR_INSUFFICIENT_BUFFER;

    command->feature = regs.bFeaturesReg;
    command->driveHead = regs.bDriveHeadReg;
    command->driveIndex = request.bDriveNumber;
    command->again = 0;
    return SIM_ERROR_SUCCESS;
}
