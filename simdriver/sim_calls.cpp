/* sim_calls.cpp - opens and requests of the simulated driver, from the
 * device name or handle's device to the reply bytes. */
#include "sim_calls.h"

#include "drive_set.h"
#include "sim_errors.h"
#include "smart_replies.h"
#include "smart_requests.h"

namespace {

SimDeviceKind DeviceKindOf(SimFamily family)
{
    return family == SIM_FAMILY_9X ? SIM_DEVICE_SMARTVSD : SIM_DEVICE_PHYSICAL_DRIVE;
}

/* 1 and the device keys when the device belongs to the drive set now. */
int LoadCurrentDevice(const char *text, size_t length, const SimDeviceId *device, SimDevice *keys)
{
    if (device->kind != DeviceKindOf(LoadFamily(text, length, NULL)))
        return 0;
    char section[SIM_SECTION_NAME_SIZE];
    DeviceSectionName(device, section);
    return LoadDevice(text, length, section, keys, NULL);
}

} // namespace

uint32_t SimOpenDevice(const char *text, size_t length, const char *name, SimDeviceId *device)
{
    const SimDeviceId parsed = ParseDeviceName(name);
    SimDevice keys;
    if (parsed.kind == SIM_DEVICE_NONE || !LoadCurrentDevice(text, length, &parsed, &keys))
        return SIM_ERROR_FILE_NOT_FOUND;
    if (!keys.open)
        return SIM_ERROR_ACCESS_DENIED;
    *device = parsed;
    return SIM_ERROR_SUCCESS;
}

uint32_t SimIoControl(const char *text, size_t length, const SimDeviceId *device,
                      SimDeviceReads *reads, uint32_t controlCode, const uint8_t *in,
                      uint32_t inLength, uint8_t *out, uint32_t outLength,
                      uint32_t *bytesReturned)
{
    *bytesReturned = 0;
    if (!out)
        outLength = 0;
    SimDevice keys;
    if (!LoadCurrentDevice(text, length, device, &keys))
        return SIM_ERROR_NOT_READY;
    SimCommand command;
    const uint32_t refused =
        CheckSmartRequest(device, &keys, controlCode, in, inLength, outLength, &command);
    if (refused)
        return refused;

    if (controlCode == SMART_GET_VERSION) {
        if (!keys.getVersion)
            return SIM_ERROR_INVALID_FUNCTION;
        *bytesReturned = WriteVersionReply(&keys, out);
        return SIM_ERROR_SUCCESS;
    }
    /* On 9x the request check has held the position to 0..3. */
    const unsigned readSlot = device->kind == SIM_DEVICE_SMARTVSD ? command.driveIndex : 0;
    if (reads && command.feature == SMART_READ_DATA) {
        command.again = reads->dataRead[readSlot];
        reads->dataRead[readSlot] = 1;
    }
    char section[SIM_SECTION_NAME_SIZE];
    if (device->kind == SIM_DEVICE_SMARTVSD)
        PositionSectionName(command.driveIndex, section);
    else
        DeviceSectionName(device, section);
    SimDrive drive;
    LoadDrive(text, length, section, &drive, NULL);
    return WriteDriveReply(&drive, &command, out, bytesReturned);
}
