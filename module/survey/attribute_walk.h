/* attribute_walk.h - the attributes of a SMART data sector, paired with the
 * thresholds of a threshold sector and classified. Plain logic: no
 * <windows.h>; both sectors are data from the drive and every byte pattern
 * is accepted. The rules of a slot, a threshold, a class, an update method
 * and a failure are stated here, each once, at its function; elsewhere they
 * are referred to. */
#ifndef TALVIDRA_ATTRIBUTE_WALK_H
#define TALVIDRA_ATTRIBUTE_WALK_H

#include "smart_blocks.h"

/* An attribute as the walk finds it; the rule behind a field is stated at
 * the function named beside it. */
struct SmartAttribute {
    int slot;          /* 0..29, position in the sector */
    uint8_t id;        /* never 0 (SlotHoldsAttribute) */
    uint8_t flags;     /* the entry's flag byte (AttributeEntry) */
    uint8_t value;     /* current normalized value (AttributeEntry) */
    uint8_t threshold; /* ThresholdOfSlot */
    bool preFailure;   /* the class (WalkAttributes); clear: advisory */
    bool online;       /* the update method (WalkAttributes); clear: offline only */
    bool failed;       /* the verdict (WalkAttributes) */
};

/* The data sector's entry of a slot: SMART_ENTRY_SIZE bytes from
 * SMART_DATA_FIRST_ENTRY + SMART_ENTRY_SIZE * slot, the ID at byte 0, the
 * low byte of the 16-bit flag word at byte 1 (its high byte, at byte 2, is
 * never read), the current value at byte 3. slot is 0..29. */
const uint8_t *AttributeEntry(const uint8_t *dataSector, int slot);
/* The slot rule: a slot holds an attribute -- the attribute is present --
 * exactly when the ID byte of its data entry is not 0. Nothing else is
 * consulted: an entry of ID 0 is empty whatever its other bytes hold, and
 * the threshold sector plays no part. */
bool SlotHoldsAttribute(const uint8_t *dataSector, int slot);
/* The threshold of a slot: the byte after the ID of the threshold sector's
 * entry at the same slot. Thresholds pair with attributes by slot; the
 * threshold entry's own ID is never read. */
uint8_t ThresholdOfSlot(const uint8_t *thresholdSector, int slot);

/* Walks the 30 slots of the two 512-byte sectors in order and stores every
 * present attribute in attributes (room for SMART_ATTRIBUTE_SLOTS), an
 * empty slot not ending the walk. Returns how many were present. The class
 * and update method are bits of the entry's flag byte: bit 0 (0x01) set is
 * a pre-failure attribute, clear an advisory one; bit 1 (0x02) set is
 * updated online, clear offline only; no other bit counts. The attribute
 * has failed when its threshold is at or above its value. */
int WalkAttributes(const uint8_t *dataSector, const uint8_t *thresholdSector,
                   SmartAttribute *attributes);

#endif
