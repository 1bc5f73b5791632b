/* drive_set.h - the machine, devices and drives of a drive-set file as
 * plain records, read from the file's text with every default applied.
 * Plain logic, no Windows calls. The file (syntax in ini_text.h):
 *
 *   [Machine]  Family=NT | 9x (default NT)
 *   NT: [PhysicalDrive<n>] holds the device keys and the drive keys of
 *       physical drive n. 9x: [smartvsd] holds the device keys, [Position<p>]
 *       the drive keys of the drive at IDE position p (0 to 3).
 *   Device keys, with their defaults: Open=1, GetVersion=1, Version=1,
 *       Revision=1, IDEDeviceMap=0x00, Capabilities=0x07.
 *   Drive keys: ReadData=ok, ReadThresholds=ok, ReturnStatus=ok (ok, fail,
 *       error or errordata), Status=0x4F 0xC2, OfflineCapability=0x00,
 *       Attr<k> (k 0..29, none by default), DataSector and ThresholdSector
 *       (none by default); ReadDataAgain and DataSectorAgain, the answer to
 *       the second and every later SMART READ DATA of the drive on one open
 *       device (by default the same as ReadData and the data sector).
 *
 * Numbers are decimal or 0x hexadecimal. A key that is missing, or whose
 * value is bad (not a number, out of the key's range, an unknown word,
 * longer than 1024 characters), takes its default. Attr<k>=ID FLAGS VALUE
 * WORST THRESHOLD [RAW] fills slot k: in the data sector the entry's ID
 * (offset 0), the 16-bit status flag word FLAGS 0..0xFFFF (offsets 1 and 2,
 * little-endian), VALUE and WORST (offsets 3 and 4) and the 48-bit raw value
 * RAW (offsets 5 to 10, little-endian; 0 when the line has five fields); in
 * the threshold sector the ID and THRESHOLD. ID, VALUE, WORST and THRESHOLD
 * are 0..255. An Attr line that is not five or six such numbers leaves slot
 * k empty (all zero). A DataSector or ThresholdSector (the whole sector as
 * 1024 hex digits) replaces the sector built from the Attr and
 * OfflineCapability keys; one that is not exactly 1024 hex digits is
 * ignored, as if the key were missing. DataSectorAgain replaces the data
 * sector of the later reads alone.
 *
 * Each loader, given notes, also records every entry it reads and why its
 * value cannot be used (drive_set_check.h names them). */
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

/* Drive keys (NT: the device's section; 9x: [Position<p>]), with the
 * sectors the drive returns already laid out. The first SMART READ DATA of
 * the drive on an open device gets readData and dataSector, every later
 * one readDataAgain and dataSectorAgain. */
struct SimDrive {
    SimMode readData;
    SimMode readDataAgain;
    SimMode readThresholds;
    SimMode returnStatus;
    uint8_t statusCylLow;
    uint8_t statusCylHigh;
    uint8_t dataSector[SMART_SECTOR_SIZE];
    uint8_t dataSectorAgain[SMART_SECTOR_SIZE];
    uint8_t thresholdSector[SMART_SECTOR_SIZE];
};

/* More than the keys of one section that the loaders read (45 in an NT
 * device's section). */
enum { SIM_SECTION_KEYS_MAX = 64 };

/* The entries of one section a loader has read: where each one's key
 * stands in the text, and why its value cannot be used (empty when it is
 * used). A loader given no notes (null) records nothing. */
struct SimKeyNote {
    const char *key;
    size_t keyLength;
    char reason[SIM_REASON_SIZE];
};
struct SimKeyNotes {
    int count;
    SimKeyNote notes[SIM_SECTION_KEYS_MAX];
};

/* Family= of [Machine]: NT or 9x in any case; anything else, a missing key
 * or a missing section gives NT. */
SimFamily LoadFamily(const char *text, size_t length, SimKeyNotes *notes);
/* 1 and the device's keys when the section exists, else 0. */
int LoadDevice(const char *text, size_t length, const char *sectionName, SimDevice *device,
               SimKeyNotes *notes);
/* The drive's keys; a missing section gives a drive with all defaults. */
void LoadDrive(const char *text, size_t length, const char *sectionName, SimDrive *drive,
               SimKeyNotes *notes);

#endif
