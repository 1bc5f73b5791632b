/* drive_set_check.cpp - walks the sections of a drive-set file, names
 * those the driver never reads or the survey never reaches, lets the
 * loaders read each other one with notes, and names every line of it that
 * the notes do not show as used; names the line a cut file ends in. */
#include "drive_set_check.h"

#include <stdio.h>

#include "ascii_text.h"
#include "device_names.h"
#include "drive_set.h"
#include "ini_text.h"

namespace {

/* Which loaders read a section. */
enum SectionRole { ROLE_NONE, ROLE_MACHINE, ROLE_DEVICE, ROLE_DRIVE, ROLE_DEVICE_AND_DRIVE };

/* The role of the section in a drive set of the family, and the name the
 * driver looks it up by. */
SectionRole RoleOf(SimFamily family, const IniSection &section, char name[SIM_SECTION_NAME_SIZE])
{
    if (EqualsNoCase(section.name, section.nameLength, "Machine")) {
        snprintf(name, SIM_SECTION_NAME_SIZE, "Machine");
        return ROLE_MACHINE;
    }
    const SimDeviceId device = DeviceOfSection(section.name, section.nameLength);
    unsigned position;
    if (family == SIM_FAMILY_NT && device.kind == SIM_DEVICE_PHYSICAL_DRIVE) {
        DeviceSectionName(&device, name);
        return ROLE_DEVICE_AND_DRIVE;
    }
    if (family == SIM_FAMILY_9X && device.kind == SIM_DEVICE_SMARTVSD) {
        DeviceSectionName(&device, name);
        return ROLE_DEVICE;
    }
    if (family == SIM_FAMILY_9X &&
        PositionOfSection(section.name, section.nameLength, &position)) {
        PositionSectionName(position, name);
        return ROLE_DRIVE;
    }
    return ROLE_NONE;
}

/* NT: the first drive number the survey cannot open, and why (reason,
 * SIM_REASON_SIZE bytes). The survey opens drive 0, 1, 2 and so on and stops
 * at the first one that fails, so no drive above it is reached. Every
 * number below the one returned has a section of its own, so the walk ends
 * within the file's sections. */
uint32_t FirstClosedDrive(const char *text, size_t length, char *reason)
{
    for (uint32_t number = 0;; ++number) {
        const SimDeviceId id = {SIM_DEVICE_PHYSICAL_DRIVE, number};
        char name[SIM_SECTION_NAME_SIZE];
        DeviceSectionName(&id, name);
        SimDevice device;
        const int present = LoadDevice(text, length, name, &device, NULL);
        if (!present || !device.open) {
            snprintf(reason, SIM_REASON_SIZE, "not surveyed: [%s] %s", name,
                     present ? "has Open=0" : "is missing");
            return number;
        }
    }
}

/* Names the section by its header alone: empty key and value. */
void NameSection(const IniSection &section, const char *reason, SimBadValueSink sink,
                 void *context)
{
    const char *end = section.name + section.nameLength;
    const SimBadValue bad = {section.name, section.nameLength, end, 0, end, 0, reason};
    sink(context, &bad);
}

/* The notes of the loaders that read the section. */
void ReadWithNotes(const char *text, size_t length, SectionRole role, const char *name,
                   SimKeyNotes *notes)
{
    notes->count = 0;
    SimDevice device;
    SimDrive drive;
    if (role == ROLE_MACHINE)
        LoadFamily(text, length, notes);
    if (role == ROLE_DEVICE || role == ROLE_DEVICE_AND_DRIVE)
        LoadDevice(text, length, name, &device, notes);
    if (role == ROLE_DRIVE || role == ROLE_DEVICE_AND_DRIVE)
        LoadDrive(text, length, name, &drive, notes);
}

/* Why the entry cannot be used, or null when it is used. */
const char *EntryFault(const SimKeyNotes &notes, const IniEntry &entry)
{
    if (!entry.hasEquals)
        return "not a key=value line";
    for (int i = 0; i < notes.count; ++i) {
        if (notes.notes[i].key == entry.key)
            return notes.notes[i].reason[0] ? notes.notes[i].reason : NULL;
    }
    for (int i = 0; i < notes.count; ++i) {
        if (SameNoCase(notes.notes[i].key, notes.notes[i].keyLength, entry.key, entry.keyLength))
            return "repeated key: the first one counts";
    }
    return "not a key of this section";
}

} // namespace

void CheckDriveSet(const char *text, size_t length, SimBadValueSink sink, void *context)
{
    const SimFamily family = LoadFamily(text, length, NULL);
    const char *notRead = family == SIM_FAMILY_NT ? "section not read on the NT family"
                                                  : "section not read on the 9x family";
    char notSurveyed[SIM_REASON_SIZE] = "";
    const uint32_t closedDrive =
        family == SIM_FAMILY_NT ? FirstClosedDrive(text, length, notSurveyed) : 0;
    const char *cursor = text;
    IniSection section;
    SimKeyNotes notes;
    while (IniNextSection(text, length, &cursor, &section)) {
        char name[SIM_SECTION_NAME_SIZE];
        const SectionRole role = RoleOf(family, section, name);
        if (role == ROLE_NONE) {
            NameSection(section, notRead, sink, context);
            continue;
        }
        IniSection first;
        const int repeated =
            IniFindSection(text, length, name, &first) && first.begin != section.begin;
        if (!repeated && role == ROLE_DEVICE_AND_DRIVE &&
            DeviceOfSection(section.name, section.nameLength).number > closedDrive)
            NameSection(section, notSurveyed, sink, context);
        if (!repeated)
            ReadWithNotes(text, length, role, name, &notes);
        const char *line = section.begin;
        IniEntry entry;
        while (IniNextEntry(&section, &line, &entry)) {
            const char *reason =
                repeated ? "repeated section: the first one counts" : EntryFault(notes, entry);
            if (!reason)
                continue;
            const SimBadValue bad = {section.name, section.nameLength, entry.key,
                                     entry.keyLength,  entry.value, entry.valueLength,
                                     reason};
            sink(context, &bad);
        }
    }
}

void NameDriveSetCut(const char *text, size_t length, SimBadValueSink sink, void *context)
{
    const size_t whole = IniWholeLinesLength(text, length);
    IniSection above = {text, 0, text, text};
    const char *cursor = text;
    IniSection section;
    while (IniNextSection(text, whole, &cursor, &section))
        above = section;
    const IniSection cutLine = {above.name, above.nameLength, text + whole, text + length};
    const char *line = cutLine.begin;
    IniEntry entry;
    if (!IniNextEntry(&cutLine, &line, &entry)) {
        entry.key = entry.value = text + length;
        entry.keyLength = entry.valueLength = 0;
    }
    char reason[SIM_REASON_SIZE];
    snprintf(reason, sizeof reason, "cut: only the first %lu bytes of the file are read",
             (unsigned long)length);
    const SimBadValue bad = {above.name, above.nameLength, entry.key, entry.keyLength,
                             entry.value, entry.valueLength, reason};
    sink(context, &bad);
}
