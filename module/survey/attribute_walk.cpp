/* attribute_walk.cpp - slot walk and classification of SMART attributes. */
#include "attribute_walk.h"

namespace {

enum { ENTRY_ID = 0, ENTRY_FLAGS = 1, ENTRY_VALUE = 3 };
enum : uint8_t { FLAG_PRE_FAILURE = 0x01, FLAG_ONLINE = 0x02 };

} // namespace

const uint8_t *AttributeEntry(const uint8_t *dataSector, int slot)
{
    return dataSector + SMART_DATA_FIRST_ENTRY + SMART_ENTRY_SIZE * slot;
}

bool SlotHoldsAttribute(const uint8_t *dataSector, int slot)
{
    return AttributeEntry(dataSector, slot)[ENTRY_ID] != 0;
}

uint8_t ThresholdOfSlot(const uint8_t *thresholdSector, int slot)
{
    return thresholdSector[SMART_THRESHOLD_OF_SLOT + SMART_ENTRY_SIZE * slot];
}

int WalkAttributes(const uint8_t *dataSector, const uint8_t *thresholdSector,
                   SmartAttribute *attributes)
{
    int count = 0;
    for (int slot = 0; slot < SMART_ATTRIBUTE_SLOTS; ++slot) {
        if (!SlotHoldsAttribute(dataSector, slot))
            continue;
        const uint8_t *entry = AttributeEntry(dataSector, slot);
        SmartAttribute &a = attributes[count++];
        a.slot = slot;
        a.id = entry[ENTRY_ID];
        a.flags = entry[ENTRY_FLAGS];
        a.value = entry[ENTRY_VALUE];
        a.threshold = ThresholdOfSlot(thresholdSector, slot);
        a.preFailure = (a.flags & FLAG_PRE_FAILURE) != 0;
        a.online = (a.flags & FLAG_ONLINE) != 0;
        a.failed = a.threshold >= a.value;
    }
    return count;
}
