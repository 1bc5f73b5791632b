/* drive_set.cpp - reads the machine, device and drive keys of a drive-set
 * file into plain records and lays out the drive's two SMART sectors. */
#include "drive_set.h"

#include <stdio.h>
#include <string.h>

#include "ascii_text.h"
#include "ini_text.h"

namespace {

/* Big enough for a whole sector in hex; longer values count as bad. */
enum { VALUE_SIZE = 2 * SMART_SECTOR_SIZE + 1 };

/* The key's value when it is present, else an empty text. */
const char *ReadKey(const IniSection *section, const char *key, char value[VALUE_SIZE])
{
    if (!section || !IniReadValue(section, key, value, VALUE_SIZE))
        value[0] = '\0';
    return value;
}

uint32_t NumberKey(const IniSection *section, const char *key, uint32_t maximum, uint32_t fallback)
{
    char value[VALUE_SIZE];
    uint32_t number = fallback;
    ParseNumber(ReadKey(section, key, value), maximum, &number);
    return number;
}

SimMode ModeKey(const IniSection *section, const char *key)
{
    char value[VALUE_SIZE];
    SimMode mode = SIM_MODE_OK;
    ParseMode(ReadKey(section, key, value), &mode);
    return mode;
}

/* Data sector entry k: ID, flags (low byte; high byte 0), value, worst,
 * raw value 0; threshold sector entry k: ID, threshold. */
void BuildSectorsFromAttributes(const IniSection *section, SimDrive *drive)
{
    memset(drive->dataSector, 0, sizeof drive->dataSector);
    memset(drive->thresholdSector, 0, sizeof drive->thresholdSector);
    for (int slot = 0; slot < SMART_ATTRIBUTE_SLOTS; ++slot) {
        char key[16];
        snprintf(key, sizeof key, "Attr%d", slot);
        char value[VALUE_SIZE];
        SimAttribute attribute;
        if (!ParseAttribute(ReadKey(section, key, value), &attribute))
            continue;
        uint8_t *entry = drive->dataSector + SMART_DATA_FIRST_ENTRY + SMART_ENTRY_SIZE * slot;
        entry[0] = attribute.id;
        entry[1] = attribute.flags;
        entry[3] = attribute.value;
        entry[4] = attribute.worst;
        uint8_t *limit = drive->thresholdSector + SMART_DATA_FIRST_ENTRY + SMART_ENTRY_SIZE * slot;
        limit[0] = attribute.id;
        limit[1] = attribute.threshold;
    }
    drive->dataSector[SMART_OFFLINE_CAPABILITY] =
        (uint8_t)NumberKey(section, "OfflineCapability", 0xFF, 0);
}

} // namespace

SimFamily LoadFamily(const char *text, size_t length)
{
    IniSection machine;
    char value[VALUE_SIZE];
    if (!IniFindSection(text, length, "Machine", &machine))
        return SIM_FAMILY_NT;
    ReadKey(&machine, "Family", value);
    return EqualsNoCase(value, strlen(value), "9x") ? SIM_FAMILY_9X : SIM_FAMILY_NT;
}

int LoadDevice(const char *text, size_t length, const char *sectionName, SimDevice *device)
{
    IniSection section;
    if (!IniFindSection(text, length, sectionName, &section))
        return 0;
    device->open = NumberKey(&section, "Open", 0xFFFFFFFFu, 1) != 0;
    device->getVersion = NumberKey(&section, "GetVersion", 0xFFFFFFFFu, 1) != 0;
    device->version = (uint8_t)NumberKey(&section, "Version", 0xFF, 1);
    device->revision = (uint8_t)NumberKey(&section, "Revision", 0xFF, 1);
    device->ideDeviceMap = (uint8_t)NumberKey(&section, "IDEDeviceMap", 0xFF, 0x00);
    device->capabilities = NumberKey(&section, "Capabilities", 0xFFFFFFFFu, 0x07);
    return 1;
}

void LoadDrive(const char *text, size_t length, const char *sectionName, SimDrive *drive)
{
    IniSection found;
    const IniSection *section = IniFindSection(text, length, sectionName, &found) ? &found : NULL;
    drive->readData = ModeKey(section, "ReadData");
    drive->readThresholds = ModeKey(section, "ReadThresholds");
    drive->returnStatus = ModeKey(section, "ReturnStatus");
    drive->statusCylLow = SMART_CYL_LOW;
    drive->statusCylHigh = SMART_CYL_HI;
    char value[VALUE_SIZE];
    ParseRegisterPair(ReadKey(section, "Status", value), &drive->statusCylLow,
                      &drive->statusCylHigh);
    BuildSectorsFromAttributes(section, drive);
    ParseHexSector(ReadKey(section, "DataSector", value), drive->dataSector, SMART_SECTOR_SIZE);
    ParseHexSector(ReadKey(section, "ThresholdSector", value), drive->thresholdSector,
                   SMART_SECTOR_SIZE);
}
