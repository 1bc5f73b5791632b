/* smart_replies.cpp - version, sector and register replies of the
 * simulated drives, and the driver error reply. */
#include "smart_replies.h"

#include <string.h>

#include "sim_errors.h"

namespace {

enum : uint8_t {
    DRIVER_ERROR_IDE = 1,      /* the drive reported an error */
    IDE_ERROR_ABORTED = 0x04,  /* error register: command aborted */
    IDE_STATUS_READY = 0x50    /* status register: drive ready, seek complete */
};

/* Length of SENDCMDOUTPARAMS without its data: cBufferSize and DriverStatus. */
enum { REPLY_HEADER_LENGTH = sizeof(uint32_t) + sizeof(DRIVERSTATUS) };

SimMode ModeOf(const SimDrive *drive, const SimCommand *command)
{
    if (command->feature == SMART_READ_DATA)
        return command->again ? drive->readDataAgain : drive->readData;
    if (command->feature == SMART_READ_THRESHOLDS)
        return drive->readThresholds;
    return drive->returnStatus;
}

const uint8_t *SectorOf(const SimDrive *drive, const SimCommand *command)
{
    if (command->feature == SMART_READ_THRESHOLDS)
        return drive->thresholdSector;
    return command->again ? drive->dataSectorAgain : drive->dataSector;
}

} // namespace

uint32_t WriteVersionReply(const SimDevice *keys, uint8_t *out)
{
    GETVERSIONINPARAMS reply;
    memset(&reply, 0, sizeof reply);
    reply.bVersion = keys->version;
    reply.bRevision = keys->revision;
    reply.bIDEDeviceMap = keys->ideDeviceMap;
    reply.fCapabilities = keys->capabilities;
    memcpy(out, &reply, sizeof reply);
    return sizeof reply;
}

uint32_t WriteDriveReply(const SimDrive *drive, const SimCommand *command, uint8_t *out,
                         uint32_t *bytesReturned)
{
    *bytesReturned = 0;
    const SimMode mode = ModeOf(drive, command);
    if (mode == SIM_MODE_FAIL)
        return SIM_ERROR_IO_DEVICE;

    const uint32_t replyLength = command->feature == SMART_RETURN_STATUS
                                     ? (uint32_t)sizeof(SENDCMDOUTREGS)
                                     : (uint32_t)sizeof(SENDCMDOUTPARAMS);
    memset(out, 0, replyLength);
    if (mode == SIM_MODE_ERROR) {
        SENDCMDOUTREGS header;
        memset(&header, 0, sizeof header);
        header.DriverStatus.bDriverError = DRIVER_ERROR_IDE;
        header.DriverStatus.bIDEError = IDE_ERROR_ABORTED;
        memcpy(out, &header, REPLY_HEADER_LENGTH);
        *bytesReturned = REPLY_HEADER_LENGTH;
        return SIM_ERROR_SUCCESS;
    }

    if (command->feature == SMART_RETURN_STATUS) {
        SENDCMDOUTREGS reply;
        memset(&reply, 0, sizeof reply);
        reply.cBufferSize = sizeof(IDEREGS);
        reply.irDriveRegs.bCylLowReg = drive->statusCylLow;
        reply.irDriveRegs.bCylHighReg = drive->statusCylHigh;
        reply.irDriveRegs.bDriveHeadReg = command->driveHead;
        reply.irDriveRegs.bCommandReg = IDE_STATUS_READY;
        memcpy(out, &reply, sizeof reply);
    } else {
        SENDCMDOUTPARAMS reply;
        memset(&reply, 0, sizeof reply);
        reply.cBufferSize = SMART_SECTOR_SIZE;
        memcpy(reply.bBuffer, SectorOf(drive, command), SMART_SECTOR_SIZE);
        memcpy(out, &reply, sizeof reply);
    }
    if (mode == SIM_MODE_ERROR_DATA) {
        DRIVERSTATUS status;
        memset(&status, 0, sizeof status);
        status.bDriverError = DRIVER_ERROR_IDE;
        status.bIDEError = IDE_ERROR_ABORTED;
        memcpy(out + offsetof(SENDCMDOUTPARAMS, DriverStatus), &status, sizeof status);
    }
    *bytesReturned = replyLength;
    return SIM_ERROR_SUCCESS;
}
