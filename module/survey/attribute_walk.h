/* attribute_walk.h - the attributes of a SMART data sector, paired with the
 * thresholds of a threshold sector and classified. Plain logic: no
 * <windows.h>; both sectors are data from the drive and every byte pattern
 * is accepted. */
#ifndef TALVIDRA_ATTRIBUTE_WALK_H
#define TALVIDRA_ATTRIBUTE_WALK_H

#include "smart_blocks.h"

struct SmartAttribute {
    int slot;          /* 0..29, position in the sector */
    uint8_t id;        /* never 0: empty slots are skipped */
    uint8_t flags;     /* low byte of the status flags */
    uint8_t value;     /* current normalized value */
    uint8_t threshold; /* the threshold sector's entry at the same slot */
    bool preFailure;   /* flag bit 0; clear: advisory */
    bool online;       /* flag bit 1; clear: offline only */
    bool failed;       /* threshold >= value */
};

/* The data sector's entry of a slot (SMART_ENTRY_SIZE bytes, the ID first),
 * whether the slot holds an attribute (an ID other than 0), and the
 * threshold sector's threshold for the slot. slot is 0..29. */
const uint8_t *AttributeEntry(const uint8_t *dataSector, int slot);
bool SlotHoldsAttribute(const uint8_t *dataSector, int slot);
uint8_t ThresholdOfSlot(const uint8_t *thresholdSector, int slot);

/* Walks the 30 slots of the two 512-byte sectors in order and stores every
 * present attribute in attributes (room for SMART_ATTRIBUTE_SLOTS).
 * Returns how many were present. The threshold entry's own ID is ignored:
 * thresholds pair with attributes by slot. */
int WalkAttributes(const uint8_t *dataSector, const uint8_t *thresholdSector,
                   SmartAttribute *attributes);

#endif
