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

enum { ENTRY_ID = 0, ENTRY_FLAGS = 1, ENTRY_VALUE = 3, ENTRY_WORST = 4, ENTRY_RAW = 5,
       RAW_BYTES = 6, ENTRY_THRESHOLD = 1 };

/* The section a loader reads, and the notes it keeps (may be null). */
struct KeySource {
    const IniSection *section;
    SimKeyNotes *notes;
};

/* A note for the entry, or null when no notes are kept (or, which cannot
 * happen with the loaders' keys, the notes are full). */
char *NoteEntry(SimKeyNotes *notes, const IniEntry &entry)
{
    if (!notes || notes->count == SIM_SECTION_KEYS_MAX)
        return NULL;
    SimKeyNote *note = &notes->notes[notes->count++];
    note->key = entry.key;
    note->keyLength = entry.keyLength;
    note->reason[0] = '\0';
    return note->reason;
}

/* 1 and the key's value when the section holds the key and the value fits
 * VALUE_SIZE; else 0. *reason is where a parser writes why the value cannot
 * be used: the key's note, or null without notes. */
int ReadKey(const KeySource &source, const char *key, char value[VALUE_SIZE], char **reason)
{
    IniEntry entry;
    *reason = NULL;
    if (!source.section || !IniFindKey(source.section, key, &entry))
        return 0;
    *reason = NoteEntry(source.notes, entry);
    if (entry.valueLength + 1 > VALUE_SIZE) {
        if (*reason)
            snprintf(*reason, SIM_REASON_SIZE, "longer than %d characters", VALUE_SIZE - 1);
        return 0;
    }
    memcpy(value, entry.value, entry.valueLength);
    value[entry.valueLength] = '\0';
    return 1;
}

uint32_t NumberKey(const KeySource &source, const char *key, uint32_t maximum, uint32_t fallback)
{
    char value[VALUE_SIZE];
    char *reason;
    uint32_t number = fallback;
    if (ReadKey(source, key, value, &reason))
        ParseNumber(value, maximum, &number, reason);
    return number;
}

SimMode ModeKey(const KeySource &source, const char *key, SimMode fallback)
{
    char value[VALUE_SIZE];
    char *reason;
    SimMode mode = fallback;
    if (ReadKey(source, key, value, &reason))
        ParseMode(value, &mode, reason);
    return mode;
}

void SectorKey(const KeySource &source, const char *key, uint8_t sector[SMART_SECTOR_SIZE])
{
    char value[VALUE_SIZE];
    char *reason;
    if (ReadKey(source, key, value, &reason))
        ParseHexSector(value, sector, SMART_SECTOR_SIZE, reason);
}

/* Data sector entry k: ID, flag word, value, worst, raw value; threshold
 * sector entry k: ID, threshold. */
void BuildSectorsFromAttributes(const KeySource &source, SimDrive *drive)
{
    memset(drive->dataSector, 0, sizeof drive->dataSector);
    memset(drive->thresholdSector, 0, sizeof drive->thresholdSector);
    for (int slot = 0; slot < SMART_ATTRIBUTE_SLOTS; ++slot) {
        char key[16];
        snprintf(key, sizeof key, "Attr%d", slot);
        char value[VALUE_SIZE];
        char *reason;
        SimAttribute attribute;
        if (!ReadKey(source, key, value, &reason) || !ParseAttribute(value, &attribute, reason))
            continue;
        uint8_t *entry = drive->dataSector + SMART_DATA_FIRST_ENTRY + SMART_ENTRY_SIZE * slot;
        entry[ENTRY_ID] = attribute.id;
        entry[ENTRY_FLAGS] = (uint8_t)(attribute.flags & 0xFF);
        entry[ENTRY_FLAGS + 1] = (uint8_t)(attribute.flags >> 8);
        entry[ENTRY_VALUE] = attribute.value;
        entry[ENTRY_WORST] = attribute.worst;
        for (int i = 0; i < RAW_BYTES; ++i)
            entry[ENTRY_RAW + i] = (uint8_t)(attribute.raw >> (8 * i));
        uint8_t *limit = drive->thresholdSector + SMART_DATA_FIRST_ENTRY + SMART_ENTRY_SIZE * slot;
        limit[ENTRY_ID] = attribute.id;
        limit[ENTRY_THRESHOLD] = attribute.threshold;
    }
    drive->dataSector[SMART_OFFLINE_CAPABILITY] =
        (uint8_t)NumberKey(source, "OfflineCapability", 0xFF, 0);
}

} // namespace

SimFamily LoadFamily(const char *text, size_t length, SimKeyNotes *notes)
{
    IniSection machine;
    if (!IniFindSection(text, length, "Machine", &machine))
        return SIM_FAMILY_NT;
    const KeySource source = {&machine, notes};
    char value[VALUE_SIZE];
    char *reason;
    if (!ReadKey(source, "Family", value, &reason))
        return SIM_FAMILY_NT;
    const size_t valueLength = strlen(value);
    if (EqualsNoCase(value, valueLength, "9x"))
        return SIM_FAMILY_9X;
    if (!EqualsNoCase(value, valueLength, "NT") && reason)
        snprintf(reason, SIM_REASON_SIZE, "not NT or 9x");
    return SIM_FAMILY_NT;
}

int LoadDevice(const char *text, size_t length, const char *sectionName, SimDevice *device,
               SimKeyNotes *notes)
{
    IniSection section;
    if (!IniFindSection(text, length, sectionName, &section))
        return 0;
    const KeySource source = {&section, notes};
    device->open = NumberKey(source, "Open", 0xFFFFFFFFu, 1) != 0;
    device->getVersion = NumberKey(source, "GetVersion", 0xFFFFFFFFu, 1) != 0;
    device->version = (uint8_t)NumberKey(source, "Version", 0xFF, 1);
    device->revision = (uint8_t)NumberKey(source, "Revision", 0xFF, 1);
    device->ideDeviceMap = (uint8_t)NumberKey(source, "IDEDeviceMap", 0xFF, 0x00);
    device->capabilities = NumberKey(source, "Capabilities", 0xFFFFFFFFu, 0x07);
    return 1;
}

void LoadDrive(const char *text, size_t length, const char *sectionName, SimDrive *drive,
               SimKeyNotes *notes)
{
    IniSection found;
    const KeySource source = {
        IniFindSection(text, length, sectionName, &found) ? &found : NULL, notes};
    drive->readData = ModeKey(source, "ReadData", SIM_MODE_OK);
    drive->readDataAgain = ModeKey(source, "ReadDataAgain", drive->readData);
    drive->readThresholds = ModeKey(source, "ReadThresholds", SIM_MODE_OK);
    drive->returnStatus = ModeKey(source, "ReturnStatus", SIM_MODE_OK);
    drive->statusCylLow = SMART_CYL_LOW;
    drive->statusCylHigh = SMART_CYL_HI;
    char value[VALUE_SIZE];
    char *reason;
    if (ReadKey(source, "Status", value, &reason))
        ParseRegisterPair(value, &drive->statusCylLow, &drive->statusCylHigh, reason);
    BuildSectorsFromAttributes(source, drive);
    SectorKey(source, "DataSector", drive->dataSector);
    SectorKey(source, "ThresholdSector", drive->thresholdSector);
    memcpy(drive->dataSectorAgain, drive->dataSector, sizeof drive->dataSectorAgain);
    SectorKey(source, "DataSectorAgain", drive->dataSectorAgain);
}
