/* smart_layout.h - the disk driver's SMART blocks as one list of numbers:
 * the size of each block, the offset of each field, the control codes and
 * the register values, as the Windows SDK defines them and the driver
 * expects them. Each entry is a compile-time check of whatever definitions
 * of these names are in scope where the file is included.
 *
 * Our blocks (smart_blocks.h) carry the SDK's own names, so no unit can see
 * both definitions at once. This list is the bridge: smart_blocks.h includes
 * it after our definitions, realdriver/sdk_layout_check.c after the SDK's,
 * and a difference on either side stops the build. C and C++ alike.
 *
 * The sector reply SENDCMDOUTPARAMS differs in size by design (the SDK
 * declares one byte of data, ours the whole sector), so only its fields are
 * listed; each side checks its size on its own. */
#ifndef TALVIDRA_SMART_LAYOUT_H
#define TALVIDRA_SMART_LAYOUT_H

#include <assert.h>
#include <stddef.h>

#define SMART_LAYOUT_SIZE(block, bytes) static_assert(sizeof(block) == (bytes), "size of " #block);
#define SMART_LAYOUT_FIELD(block, field, offset) \
    static_assert(offsetof(block, field) == (offset), "offset of " #block "." #field);
#define SMART_LAYOUT_VALUE(name, value) static_assert((name) == (value), "value of " #name);

SMART_LAYOUT_VALUE(SMART_GET_VERSION, 0x00074080)
SMART_LAYOUT_VALUE(SMART_SEND_DRIVE_COMMAND, 0x0007C084)
SMART_LAYOUT_VALUE(SMART_RCV_DRIVE_DATA, 0x0007C088)
SMART_LAYOUT_VALUE(SMART_CMD, 0xB0)
SMART_LAYOUT_VALUE(SMART_CYL_LOW, 0x4F)
SMART_LAYOUT_VALUE(SMART_CYL_HI, 0xC2)
SMART_LAYOUT_VALUE(CAP_ATA_ID_CMD, 0x01)
SMART_LAYOUT_VALUE(CAP_ATAPI_ID_CMD, 0x02)
SMART_LAYOUT_VALUE(CAP_SMART_CMD, 0x04)

SMART_LAYOUT_SIZE(GETVERSIONINPARAMS, 24)
SMART_LAYOUT_FIELD(GETVERSIONINPARAMS, bVersion, 0)
SMART_LAYOUT_FIELD(GETVERSIONINPARAMS, bRevision, 1)
SMART_LAYOUT_FIELD(GETVERSIONINPARAMS, bReserved, 2)
SMART_LAYOUT_FIELD(GETVERSIONINPARAMS, bIDEDeviceMap, 3)
SMART_LAYOUT_FIELD(GETVERSIONINPARAMS, fCapabilities, 4)
SMART_LAYOUT_FIELD(GETVERSIONINPARAMS, dwReserved, 8)

SMART_LAYOUT_SIZE(IDEREGS, 8)
SMART_LAYOUT_FIELD(IDEREGS, bFeaturesReg, 0)
SMART_LAYOUT_FIELD(IDEREGS, bSectorCountReg, 1)
SMART_LAYOUT_FIELD(IDEREGS, bSectorNumberReg, 2)
SMART_LAYOUT_FIELD(IDEREGS, bCylLowReg, 3)
SMART_LAYOUT_FIELD(IDEREGS, bCylHighReg, 4)
SMART_LAYOUT_FIELD(IDEREGS, bDriveHeadReg, 5)
SMART_LAYOUT_FIELD(IDEREGS, bCommandReg, 6)
SMART_LAYOUT_FIELD(IDEREGS, bReserved, 7)

SMART_LAYOUT_SIZE(SENDCMDINPARAMS, 33)
SMART_LAYOUT_FIELD(SENDCMDINPARAMS, cBufferSize, 0)
SMART_LAYOUT_FIELD(SENDCMDINPARAMS, irDriveRegs, 4)
SMART_LAYOUT_FIELD(SENDCMDINPARAMS, bDriveNumber, 12)
SMART_LAYOUT_FIELD(SENDCMDINPARAMS, bReserved, 13)
SMART_LAYOUT_FIELD(SENDCMDINPARAMS, dwReserved, 16)
SMART_LAYOUT_FIELD(SENDCMDINPARAMS, bBuffer, 32)

SMART_LAYOUT_SIZE(DRIVERSTATUS, 12)
SMART_LAYOUT_FIELD(DRIVERSTATUS, bDriverError, 0)
SMART_LAYOUT_FIELD(DRIVERSTATUS, bIDEError, 1)
SMART_LAYOUT_FIELD(DRIVERSTATUS, bReserved, 2)
SMART_LAYOUT_FIELD(DRIVERSTATUS, dwReserved, 4)

SMART_LAYOUT_FIELD(SENDCMDOUTPARAMS, cBufferSize, 0)
SMART_LAYOUT_FIELD(SENDCMDOUTPARAMS, DriverStatus, 4)
SMART_LAYOUT_FIELD(SENDCMDOUTPARAMS, bBuffer, 16)

#undef SMART_LAYOUT_SIZE
#undef SMART_LAYOUT_FIELD
#undef SMART_LAYOUT_VALUE

#endif
