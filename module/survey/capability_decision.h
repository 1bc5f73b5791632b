/* capability_decision.h - what the driver's version reply and the drive's
 * SMART data sector say can be done: the identify command and the SMART
 * command set (fCapabilities bits 0x01 and 0x04; the ATAPI bit and the rest
 * are not read), off-line data collection and self-test (bits 0x01 and
 * 0x10 of the sector's byte 367; its other bits are not read). Plain logic:
 * no <windows.h>. */
#ifndef TALVIDRA_CAPABILITY_DECISION_H
#define TALVIDRA_CAPABILITY_DECISION_H

#include "smart_blocks.h"

struct DriverCapabilities {
    bool identifySupported;   /* CAP_ATA_ID_CMD */
    bool commandSetSupported; /* CAP_SMART_CMD */
};

struct DriveCapabilities {
    bool offlineCollection;
    bool selfTest;
};

DriverCapabilities DecideDriverCapabilities(const GETVERSIONINPARAMS &version);

/* dataSector: the 512 bytes of the reply to SMART READ DATA. */
DriveCapabilities DecideDriveCapabilities(const uint8_t *dataSector);

#endif
