/* smart_layout.h - the disk driver's SMART blocks as one list of numbers:
 * the size of each block, the offset of each field, the control codes and
 * the register values, as the Windows SDK defines them and the driver
 * expects them.
 *
 * Our blocks (smart_blocks.h) carry the SDK's own names, so no unit can see
 * both definitions at once. This list is the bridge: smart_blocks.h checks
 * our blocks against it, realdriver/sdk_layout_check.cpp checks the SDK's,
 * and a difference on either side stops the build.
 *
 * The file defines nothing and has no include guard. Whoever includes it
 * first defines the three macros, which decide what each entry turns into:
 *   SMART_LAYOUT_SIZE(block, bytes)          the whole block
 *   SMART_LAYOUT_FIELD(block, field, offset) one field
 *   SMART_LAYOUT_VALUE(name, value)          a control code or register value
 * The sector reply SENDCMDOUTPARAMS differs in size by design (the SDK
 * declares one byte of data, ours the whole sector), so only its fields are
 * listed; each side checks its size on its own. */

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
