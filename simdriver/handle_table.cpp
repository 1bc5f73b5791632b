/* handle_table.cpp - fake handle values and the devices behind them. */
#include "handle_table.h"

#include <stddef.h>

namespace {

enum : uintptr_t { HANDLE_BASE = 0x51D00000, HANDLE_STEP = 4, HANDLE_SERIALS = 0x3FFFF };

SimOpenHandle openHandles[SIM_MAX_OPEN_DEVICES];
uintptr_t lastSerial;

SimOpenHandle *SlotOf(uintptr_t value)
{
    if (value == 0)
        return nullptr;
    for (SimOpenHandle &slot : openHandles) {
        if (slot.value == value)
            return &slot;
    }
    return nullptr;
}

/* The next value in turn that no open handle holds. */
uintptr_t NextFreeValue()
{
    for (;;) {
        lastSerial = lastSerial % HANDLE_SERIALS + 1;
        const uintptr_t value = HANDLE_BASE + HANDLE_STEP * lastSerial;
        if (!SlotOf(value))
            return value;
    }
}

} // namespace

uintptr_t AddOpenHandle(const SimDeviceId *device, const char *name)
{
    SimOpenHandle *freeSlot = nullptr;
    for (SimOpenHandle &slot : openHandles) {
        if (slot.value == 0) {
            freeSlot = &slot;
            break;
        }
    }
    if (!freeSlot)
        return 0;
    freeSlot->value = NextFreeValue();
    freeSlot->device = *device;
    size_t used = 0;
    for (; name && name[used] && used + 1 < SIM_DEVICE_NAME_SIZE; ++used)
        freeSlot->name[used] = name[used];
    freeSlot->name[used] = '\0';
    for (uint8_t &read : freeSlot->reads.dataRead)
        read = 0;
    return freeSlot->value;
}

SimOpenHandle *FindOpenHandle(uintptr_t value)
{
    return SlotOf(value);
}

int RemoveOpenHandle(uintptr_t value)
{
    SimOpenHandle *slot = SlotOf(value);
    if (!slot)
        return 0;
    slot->value = 0;
    return 1;
}
