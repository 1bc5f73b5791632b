/* smart_blocks.h - the disk driver's SMART request and reply blocks, byte
 * for byte as the driver exchanges them (little-endian, no padding), and the
 * layouts of the two SMART sectors. Plain data: no <windows.h> here, so the
 * logic that reads these blocks can be built and fuzzed anywhere. The names
 * are the Windows SDK's; the build holds the layout against the SDK's own
 * definitions through the numbers in smart_layout.h. */
#ifndef TALVIDRA_SMART_BLOCKS_H
#define TALVIDRA_SMART_BLOCKS_H

#include <stddef.h>
#include <stdint.h>

/* Control codes of the driver's SMART interface. */
enum : uint32_t {
    SMART_GET_VERSION = 0x00074080,
    SMART_SEND_DRIVE_COMMAND = 0x0007C084,
    SMART_RCV_DRIVE_DATA = 0x0007C088
};

/* Register values of the ATA SMART command. */
enum : uint8_t {
    SMART_CMD = 0xB0,
    SMART_CYL_LOW = 0x4F,
    SMART_CYL_HI = 0xC2,
    SMART_CYL_LOW_EXCEEDED = 0xF4,
    SMART_CYL_HI_EXCEEDED = 0x2C,
    SMART_READ_DATA = 0xD0,
    SMART_READ_THRESHOLDS = 0xD1,
    SMART_RETURN_STATUS = 0xDA,
    DRIVE_HEAD_MASTER = 0xA0, /* 9x drive/head register; bit 0x10 selects the slave */
    DRIVE_HEAD_SLAVE_BIT = 0x10
};

/* fCapabilities bits */
enum : uint32_t { CAP_ATA_ID_CMD = 0x01, CAP_ATAPI_ID_CMD = 0x02, CAP_SMART_CMD = 0x04 };

enum { SMART_SECTOR_SIZE = 512, SMART_ATTRIBUTE_SLOTS = 30, SMART_ENTRY_SIZE = 12 };

#pragma pack(push, 1)

struct GETVERSIONINPARAMS {
    uint8_t bVersion;
    uint8_t bRevision;
    uint8_t bReserved;
    uint8_t bIDEDeviceMap;
    uint32_t fCapabilities;
    uint32_t dwReserved[4];
};

struct IDEREGS {
    uint8_t bFeaturesReg;
    uint8_t bSectorCountReg;
    uint8_t bSectorNumberReg;
    uint8_t bCylLowReg;
    uint8_t bCylHighReg;
    uint8_t bDriveHeadReg;
    uint8_t bCommandReg;
    uint8_t bReserved;
};

struct SENDCMDINPARAMS {
    uint32_t cBufferSize;
    IDEREGS irDriveRegs;
    uint8_t bDriveNumber;
    uint8_t bReserved[3];
    uint32_t dwReserved[4];
    uint8_t bBuffer[1];
};

struct DRIVERSTATUS {
    uint8_t bDriverError;
    uint8_t bIDEError;
    uint8_t bReserved[2];
    uint32_t dwReserved[2];
};

/* Reply carrying one 512-byte sector. */
struct SENDCMDOUTPARAMS {
    uint32_t cBufferSize;
    DRIVERSTATUS DriverStatus;
    uint8_t bBuffer[SMART_SECTOR_SIZE];
};

/* Reply of SMART RETURN STATUS: the task-file registers as the drive left them. */
struct SENDCMDOUTREGS {
    uint32_t cBufferSize;
    DRIVERSTATUS DriverStatus;
    IDEREGS irDriveRegs;
};

#pragma pack(pop)

/* Every size, offset and value as the SDK has it. */
#include "smart_layout.h"

static_assert(sizeof(SENDCMDOUTPARAMS) == offsetof(SENDCMDOUTPARAMS, bBuffer) + SMART_SECTOR_SIZE,
              "sector reply is 528 bytes");
/* The status reply is the sector reply's header with the registers where
 * the sector would be. */
static_assert(offsetof(SENDCMDOUTREGS, irDriveRegs) == offsetof(SENDCMDOUTPARAMS, bBuffer),
              "register reply: registers where the sector reply has its data");
static_assert(sizeof(SENDCMDOUTREGS) == 24, "register reply is 24 bytes");

/* The driver is given the request block without its one-byte data area. */
enum { SMART_REQUEST_LENGTH = offsetof(SENDCMDINPARAMS, bBuffer) };

/* Sector offsets. */
enum {
    SMART_DATA_FIRST_ENTRY = 2,     /* entry k at 2 + 12 * k */
    SMART_OFFLINE_CAPABILITY = 367, /* bits 0x01 off-line collection, 0x10 self-test */
    SMART_THRESHOLD_OF_SLOT = 3     /* threshold of slot k at 3 + 12 * k */
};

#endif
