/* capture_record.cpp - the survey's calls gathered per device and drive,
 * each device written out once the survey is done with it. */
#include "capture_record.h"

#include <string.h>

#include "capture_writer.h"

namespace {

/* Platform id of the NT family in the version call's answer. */
const uint32_t kPlatformNt = 2;

void WriteMachineOnce(CaptureRecord *record)
{
    if (record->machineWritten)
        return;
    record->machineWritten = 1;
    WriteMachineSection(&record->sinks, !record->platformKnown || record->nt);
}

void WritePending(CaptureRecord *record)
{
    if (!record->pending)
        return;
    WriteMachineOnce(record);
    record->drivesWritten += WriteDeviceSections(&record->sinks, &record->device);
    record->pending = 0;
}

/* The drive of the open device a drive command is for, or null. */
CaptureDrive *DriveOf(CaptureRecord *record, const SENDCMDINPARAMS &request)
{
    if (record->device.id.kind == SIM_DEVICE_PHYSICAL_DRIVE)
        return &record->device.drives[0];
    if (request.bDriveNumber >= SIM_IDE_POSITIONS)
        return NULL;
    return &record->device.drives[request.bDriveNumber];
}

/* The answer of a sector command: the driver's error byte and the sector
 * as far as the reply holds them. */
void KeepSector(CaptureSector *answer, const uint8_t *out, uint32_t outLength, int ok)
{
    answer->sent = 1;
    answer->ok = ok != 0;
    if (!ok)
        return;
    if (outLength > offsetof(SENDCMDOUTPARAMS, DriverStatus.bDriverError))
        answer->driverError = out[offsetof(SENDCMDOUTPARAMS, DriverStatus.bDriverError)] != 0;
    if (outLength >= sizeof(SENDCMDOUTPARAMS))
        memcpy(answer->sector, out + offsetof(SENDCMDOUTPARAMS, bBuffer), SMART_SECTOR_SIZE);
}

void KeepStatus(CaptureStatus *answer, const uint8_t *out, uint32_t outLength, int ok)
{
    answer->sent = 1;
    answer->ok = ok != 0;
    if (!ok)
        return;
    if (outLength > offsetof(SENDCMDOUTREGS, DriverStatus.bDriverError))
        answer->driverError = out[offsetof(SENDCMDOUTREGS, DriverStatus.bDriverError)] != 0;
    if (outLength >= sizeof(SENDCMDOUTREGS)) {
        answer->cylLow = out[offsetof(SENDCMDOUTREGS, irDriveRegs.bCylLowReg)];
        answer->cylHigh = out[offsetof(SENDCMDOUTREGS, irDriveRegs.bCylHighReg)];
    }
}

void KeepDriveCommand(CaptureRecord *record, uint32_t controlCode, const uint8_t *in,
                      uint32_t inLength, const uint8_t *out, uint32_t outLength, int ok)
{
    if (!in || inLength < SMART_REQUEST_LENGTH)
        return;
    SENDCMDINPARAMS request;
    memcpy(&request, in, SMART_REQUEST_LENGTH);
    CaptureDrive *drive = DriveOf(record, request);
    if (!drive)
        return;
    const uint8_t feature = request.irDriveRegs.bFeaturesReg;
    if (controlCode == SMART_RCV_DRIVE_DATA && feature == SMART_READ_DATA) {
        if (!drive->data.sent)
            KeepSector(&drive->data, out, outLength, ok);
        else if (!drive->dataAgain.sent)
            KeepSector(&drive->dataAgain, out, outLength, ok);
    } else if (controlCode == SMART_RCV_DRIVE_DATA && feature == SMART_READ_THRESHOLDS) {
        if (!drive->thresholds.sent)
            KeepSector(&drive->thresholds, out, outLength, ok);
    } else if (controlCode == SMART_SEND_DRIVE_COMMAND && feature == SMART_RETURN_STATUS) {
        if (!drive->status.sent)
            KeepStatus(&drive->status, out, outLength, ok);
    }
}

} // namespace

void CaptureBegin(CaptureRecord *record, const CaptureSinks *sinks, const char *programVersion)
{
    memset(record, 0, sizeof *record);
    record->sinks = *sinks;
    WriteCaptureHeader(&record->sinks, programVersion);
}

void CapturePlatform(CaptureRecord *record, uint32_t platformId)
{
    if (record->platformKnown)
        return;
    record->platformKnown = 1;
    record->nt = platformId == kPlatformNt;
}

void CaptureOpen(CaptureRecord *record, const char *name, uintptr_t handle, uint32_t error)
{
    const SimDeviceId id = ParseDeviceName(name);
    if (id.kind == SIM_DEVICE_NONE)
        return;
    WritePending(record);
    memset(&record->device, 0, sizeof record->device);
    record->device.id = id;
    record->device.handle = handle;
    record->device.openError = handle ? 0 : error;
    record->pending = 1;
    if (!handle)
        WritePending(record);
}

void CaptureRequest(CaptureRecord *record, uintptr_t handle, uint32_t controlCode,
                    const uint8_t *in, uint32_t inLength, const uint8_t *out,
                    uint32_t outLength, int ok)
{
    if (!record->pending || !handle || handle != record->device.handle)
        return;
    if (!in)
        inLength = 0;
    if (!out)
        outLength = 0;
    CaptureDevice &device = record->device;
    if (controlCode == SMART_GET_VERSION) {
        if (device.versionSent)
            return;
        device.versionSent = 1;
        device.versionOk = ok != 0;
        if (ok && outLength >= sizeof device.version)
            memcpy(&device.version, out, sizeof device.version);
        return;
    }
    KeepDriveCommand(record, controlCode, in, inLength, out, outLength, ok);
}

void CaptureClose(CaptureRecord *record, uintptr_t handle)
{
    if (record->pending && handle && handle == record->device.handle)
        WritePending(record);
}

void CaptureEnd(CaptureRecord *record)
{
    WritePending(record);
    WriteMachineOnce(record);
}
