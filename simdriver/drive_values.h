/* drive_values.h - the values of a drive-set file read from their text:
 * numbers (decimal or 0x hexadecimal), the failure modes, the register pair
 * of Status, an Attr line and a whole sector written as hex digits.
 * Plain logic, no Windows calls. Every parser returns 1 when it accepts the
 * whole text and 0 otherwise; on 0 it leaves its result untouched, so the
 * caller keeps the key's default, and, when reason is not null, writes why
 * into it (SIM_REASON_SIZE bytes, terminated), e.g. "FLAGS above 0xFFFF". */
#ifndef SIMDRIVER_DRIVE_VALUES_H
#define SIMDRIVER_DRIVE_VALUES_H

#include <stddef.h>
#include <stdint.h>

enum { SIM_REASON_SIZE = 64 };

/* How a drive answers one of its three SMART commands. */
enum SimMode {
    SIM_MODE_OK,        /* the command completes with the drive's data */
    SIM_MODE_FAIL,      /* the call returns FALSE */
    SIM_MODE_ERROR,     /* the call succeeds, the driver reports an error, no data */
    SIM_MODE_ERROR_DATA /* the driver reports an error and leaves the drive's data in the reply */
};

/* The word of each mode in a drive-set file, SimMode order: "ok", "fail",
 * "error", "errordata". */
const char *SimModeWord(SimMode mode);

/* The largest raw value of an attribute entry: six bytes. */
#define SIM_RAW_MAXIMUM 0xFFFFFFFFFFFFull

/* One Attr<k> line: ID FLAGS VALUE WORST THRESHOLD [RAW]. FLAGS is the
 * entry's 16-bit status flag word, RAW its 48-bit raw value (0 when the
 * line has only five fields), the others bytes. */
struct SimAttribute {
    uint8_t id;
    uint16_t flags;
    uint8_t value;
    uint8_t worst;
    uint8_t threshold;
    uint64_t raw;
};

/* Decimal digits, or 0x / 0X and hex digits, surrounded by blanks at most;
 * no sign. Values above maximum are refused. */
int ParseNumber(const char *text, uint32_t maximum, uint32_t *value, char *reason);
/* ok, fail, error or errordata, in any case. */
int ParseMode(const char *text, SimMode *mode, char *reason);
/* Two numbers 0..255 separated by blanks (Status=0x4F 0xC2). */
int ParseRegisterPair(const char *text, uint8_t *low, uint8_t *high, char *reason);
/* Five or six numbers separated by blanks, each within its field. */
int ParseAttribute(const char *text, SimAttribute *attribute, char *reason);
/* Exactly 2 * sectorSize hex digits (either case), nothing else. */
int ParseHexSector(const char *text, uint8_t *sector, size_t sectorSize, char *reason);

#endif
