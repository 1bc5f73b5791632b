/* drive_set.h - the machine, devices and drives of a drive-set file as
 * plain records, read from the file's text with every default applied.
 * Plain logic, no Windows calls.
 *
 * A key that is missing, or whose value is bad (not a number, out of the
 * key's range, an unknown word), takes its default. An Attr<k> line that is
 * not exactly five numbers 0..255 leaves slot k empty (all zero). A
 * DataSector or ThresholdSector that is not exactly 1024 hex digits is
 * ignored: that sector is then built from the Attr and OfflineCapability
 * keys as if the key were missing. */
#ifndef SIMDRIVER_DRIVE_SET_H
#define SIMDRIVER_DRIVE_SET_H

#include <stddef.h>
#include <stdint.h>

#include "drive_values.h"
#include "survey/smart_blocks.h"

enum SimFamily { SIM_FAMILY_NT, SIM_FAMILY_9X };

/* Device keys (NT: [PhysicalDrive<n>]; 9x: [smartvsd]). */
struct SimDevice {
    int open;       /* Open=1 */
    int getVersion; /* GetVersion=1 */
    uint8_t version;
    uint8_t revision;
    uint8_t ideDeviceMap;
    uint32_t capabilities;
};

/* Drive keys (NT: the device's section; 9x: [Position<p>]), with the two
 * sectors the drive returns already laid out. */
struct SimDrive {
    SimMode readData;
    SimMode readThresholds;
    SimMode returnStatus;
    uint8_t statusCylLow;
    uint8_t statusCylHigh;
    uint8_t dataSector[SMART_SECTOR_SIZE];
    uint8_t thresholdSector[SMART_SECTOR_SIZE];
};

/* Family= of [Machine]: NT or 9x in any case; anything else, a missing key
 * or a missing section gives NT. */
SimFamily LoadFamily(const char *text, size_t length);
/* 1 and the device's keys when the section exists, else 0. */
int LoadDevice(const char *text, size_t length, const char *sectionName, SimDevice *device);
/* The drive's keys; a missing section gives a drive with all defaults. */
void LoadDrive(const char *text, size_t length, const char *sectionName, SimDrive *drive);

#endif
