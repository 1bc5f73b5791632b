/* sim_calls.h - the simulated driver's answer to an open and to a request,
 * given the drive-set file's text as it is at the moment of the call.
 * Plain logic, no Windows calls: sim_driver.cpp reads the file, keeps the
 * handles, writes the log and sets the last error around these two. */
#ifndef SIMDRIVER_SIM_CALLS_H
#define SIMDRIVER_SIM_CALLS_H

#include <stddef.h>
#include <stdint.h>

#include "device_names.h"

/* What the driver keeps of one open device between its requests: which of
 * its drives have had a SMART READ DATA accepted (NT: the device's one drive
 * at 0; 9x: by IDE position). All zero at the open. */
struct SimDeviceReads {
    uint8_t dataRead[SIM_IDE_POSITIONS];
};

/* 0 and the device when the name is a device of the drive set's family
 * whose section exists and whose Open key is not 0; else FILE_NOT_FOUND
 * (no such device) or ACCESS_DENIED (Open=0). */
uint32_t SimOpenDevice(const char *text, size_t length, const char *name, SimDeviceId *device);

/* 0 when the request on the open device succeeds (the reply then stands in
 * out and *bytesReturned is its length), else the error code and
 * *bytesReturned 0. A device that is no longer in the drive set (its section
 * or its family gone) answers NOT_READY. A null in or out counts as
 * length 0. reads is the device's own (updated by an accepted SMART READ
 * DATA); null answers every SMART READ DATA as the drive's first. */
uint32_t SimIoControl(const char *text, size_t length, const SimDeviceId *device,
                      SimDeviceReads *reads, uint32_t controlCode, const uint8_t *in,
                      uint32_t inLength, uint8_t *out, uint32_t outLength,
                      uint32_t *bytesReturned);

#endif
