/* smart_requests.h - the checks a strict disk driver makes on a SMART
 * request before it sends anything to a drive. Plain logic, no Windows calls.
 *
 * Refused (with the error code in brackets):
 * - a control code other than SMART_GET_VERSION, SMART_RCV_DRIVE_DATA and
 *   SMART_SEND_DRIVE_COMMAND [INVALID_FUNCTION];
 * - SMART_GET_VERSION (which takes no input; any input is ignored) with an
 *   output shorter than 24 bytes [INSUFFICIENT_BUFFER];
 * - a drive command with an input shorter than 32 bytes [INSUFFICIENT_BUFFER];
 *   a command register other than 0xB0, cylinder registers other than
 *   0x4F/0xC2, a feature register other than 0xD0/0xD1 (SMART_RCV_DRIVE_DATA)
 *   or 0xDA (SMART_SEND_DRIVE_COMMAND), a drive number that is not the
 *   device's (NT: the physical drive number), on 9x a position 0..3 that
 *   IDEDeviceMap marks absent or ATAPI, or a drive/head register other than
 *   0xA0 (0xB0 for an odd position) [INVALID_PARAMETER];
 * - an output shorter than the reply: 528 bytes for a sector, 24 for the
 *   registers of SMART RETURN STATUS [INSUFFICIENT_BUFFER].
 * cBufferSize, the sector registers and, on NT, the drive/head register are
 * not checked (NT's driver sets the drive/head register itself). */
#ifndef SIMDRIVER_SMART_REQUESTS_H
#define SIMDRIVER_SMART_REQUESTS_H

#include <stdint.h>

#include "device_names.h"
#include "drive_set.h"

/* What an accepted drive command asks for. */
struct SimCommand {
    uint8_t feature;       /* SMART_READ_DATA, SMART_READ_THRESHOLDS or SMART_RETURN_STATUS */
    uint8_t driveHead;     /* the request's drive/head register */
    unsigned driveIndex;   /* NT: the physical drive number; 9x: the IDE position */
    int again;             /* a SMART READ DATA after the drive's first on the open device */
};

/* 0 when the driver accepts the request (command is then filled for the two
 * drive commands, again 0), else the error code. A null in counts as
 * length 0. */
uint32_t CheckSmartRequest(const SimDeviceId *device, const SimDevice *keys, uint32_t controlCode,
                           const uint8_t *in, uint32_t inLength, uint32_t outLength,
                           SimCommand *command);

#endif
