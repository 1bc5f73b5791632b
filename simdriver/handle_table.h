/* handle_table.h - the fake handles of the simulated driver's open devices.
 * Plain logic, no Windows calls.
 *
 * A handle value lies in 0x51D00004..0x51DFFFFC (a multiple of 4, far from
 * the small numbers the system hands out, never 0 or INVALID_HANDLE_VALUE).
 * Values are given out in turn, so a closed handle's value comes back only
 * after some 260000 further opens and never while it is still open. */
#ifndef SIMDRIVER_HANDLE_TABLE_H
#define SIMDRIVER_HANDLE_TABLE_H

#include <stdint.h>

#include "device_names.h"
#include "sim_calls.h"

enum { SIM_MAX_OPEN_DEVICES = 32, SIM_DEVICE_NAME_SIZE = 260 };

struct SimOpenHandle {
    uintptr_t value; /* 0: the slot is free */
    SimDeviceId device;
    char name[SIM_DEVICE_NAME_SIZE]; /* the name as the caller opened it */
    SimDeviceReads reads;            /* the device's requests so far */
};

/* The new handle's value, or 0 when SIM_MAX_OPEN_DEVICES are open. */
uintptr_t AddOpenHandle(const SimDeviceId *device, const char *name);
/* The open device behind a handle value, or null. */
SimOpenHandle *FindOpenHandle(uintptr_t value);
/* 1 when the handle was open (it is now closed), else 0. */
int RemoveOpenHandle(uintptr_t value);

#endif
