/* device_names.cpp - device names of the simulated driver and their
 * sections in the drive-set file. */
#include "device_names.h"

#include <stdio.h>
#include <string.h>

#include "ascii_text.h"

/* Every device name starts so; the rest is the name of its section. */
static const char DEVICE_PREFIX[] = "\\\\.\\";
static const char PHYSICAL_DRIVE_PREFIX[] = "\\\\.\\PhysicalDrive";
static const char SMARTVSD_NAME[] = "\\\\.\\smartvsd";

/* Drive numbers of up to nine digits fit an unsigned 32-bit number. */
enum { MAX_DRIVE_NUMBER_DIGITS = 9 };

SimDeviceId ParseDeviceName(const char *name)
{
    SimDeviceId device = {SIM_DEVICE_NONE, 0};
    if (!name)
        return device;
    const size_t length = strlen(name);
    if (EqualsNoCase(name, length, SMARTVSD_NAME)) {
        device.kind = SIM_DEVICE_SMARTVSD;
        return device;
    }
    const size_t prefixLength = sizeof PHYSICAL_DRIVE_PREFIX - 1;
    if (length <= prefixLength || !EqualsNoCase(name, prefixLength, PHYSICAL_DRIVE_PREFIX))
        return device;
    const char *digits = name + prefixLength;
    const size_t digitCount = length - prefixLength;
    if (digitCount > MAX_DRIVE_NUMBER_DIGITS || (digits[0] == '0' && digitCount > 1))
        return device;
    uint32_t number = 0;
    for (size_t i = 0; i < digitCount; ++i) {
        if (digits[i] < '0' || digits[i] > '9')
            return device;
        number = number * 10 + (uint32_t)(digits[i] - '0');
    }
    device.kind = SIM_DEVICE_PHYSICAL_DRIVE;
    device.number = number;
    return device;
}

void DeviceSectionName(const SimDeviceId *device, char section[SIM_SECTION_NAME_SIZE])
{
    if (device->kind == SIM_DEVICE_SMARTVSD)
        snprintf(section, SIM_SECTION_NAME_SIZE, "smartvsd");
    else
        snprintf(section, SIM_SECTION_NAME_SIZE, "PhysicalDrive%lu", (unsigned long)device->number);
}

void PositionSectionName(unsigned position, char section[SIM_SECTION_NAME_SIZE])
{
    snprintf(section, SIM_SECTION_NAME_SIZE, "Position%u", position);
}

SimDeviceId DeviceOfSection(const char *name, size_t length)
{
    if (length >= SIM_SECTION_NAME_SIZE) {
        const SimDeviceId none = {SIM_DEVICE_NONE, 0};
        return none;
    }
    const size_t prefixLength = sizeof DEVICE_PREFIX - 1;
    char deviceName[sizeof DEVICE_PREFIX + SIM_SECTION_NAME_SIZE];
    memcpy(deviceName, DEVICE_PREFIX, prefixLength);
    memcpy(deviceName + prefixLength, name, length);
    deviceName[prefixLength + length] = '\0';
    return ParseDeviceName(deviceName);
}

int PositionOfSection(const char *name, size_t length, unsigned *position)
{
    for (unsigned p = 0; p < SIM_IDE_POSITIONS; ++p) {
        char section[SIM_SECTION_NAME_SIZE];
        PositionSectionName(p, section);
        if (SameNoCase(name, length, section, strlen(section))) {
            *position = p;
            return 1;
        }
    }
    return 0;
}
