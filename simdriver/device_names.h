/* device_names.h - the device names the simulated driver opens and the
 * drive-set sections that describe them. Plain logic, no Windows calls.
 *
 * NT family: "\\.\PhysicalDrive<n>" (n decimal, no sign, no leading zero)
 * is described by [PhysicalDrive<n>]. Windows 9x: "\\.\smartvsd" is
 * described by [smartvsd], its drive at IDE position p (0 to 3) by
 * [Position<p>].
 * Device names match ignoring ASCII case, as the system's do. */
#ifndef SIMDRIVER_DEVICE_NAMES_H
#define SIMDRIVER_DEVICE_NAMES_H

#include <stddef.h>
#include <stdint.h>

enum SimDeviceKind { SIM_DEVICE_NONE, SIM_DEVICE_PHYSICAL_DRIVE, SIM_DEVICE_SMARTVSD };

struct SimDeviceId {
    SimDeviceKind kind;
    uint32_t number; /* the physical drive number; 0 for smartvsd */
};

enum { SIM_SECTION_NAME_SIZE = 32, SIM_IDE_POSITIONS = 4 };

/* SIM_DEVICE_NONE for a name that is neither device (or a null name). */
SimDeviceId ParseDeviceName(const char *name);
/* The section of the device; kind must not be SIM_DEVICE_NONE. */
void DeviceSectionName(const SimDeviceId *device, char section[SIM_SECTION_NAME_SIZE]);
/* The section of the 9x drive at IDE position p. */
void PositionSectionName(unsigned position, char section[SIM_SECTION_NAME_SIZE]);
/* The device whose section has this name (length characters, as written in
 * the file), or SIM_DEVICE_NONE. */
SimDeviceId DeviceOfSection(const char *name, size_t length);
/* 1 and the position when the name is that of [Position0] to [Position3]. */
int PositionOfSection(const char *name, size_t length, unsigned *position);

#endif
