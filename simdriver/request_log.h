/* request_log.h - the lines of the request log, which records every open,
 * request and close the module sends to the simulated driver, and the
 * values of the drive-set file that the driver cannot use. Plain logic,
 * no Windows calls. Each line ends in CR LF:
 *
 *   open <name> access=0x<hex> share=0x<hex> disposition=<n> -> ok|fail
 *   ioctl <name> 0x<control code hex> in=<input length> out=<output length> <input bytes> -> ok|fail
 *   close <name>
 *   bad [<section>] <key>=<value>: <reason>
 *
 * Hex numbers are lower case without leading zeros (access=0xc0000000,
 * share=0x3, 0x7c088); lengths and the disposition are decimal. The input
 * bytes are two lower-case hex digits each, without spaces; a request
 * without input bytes (length 0 or a null buffer) has no bytes field and no
 * space for it ("in=0 out=24 -> ok"). Beyond SIM_LOG_MAX_INPUT_BYTES bytes
 * the field ends in "...". ok means the call returned TRUE, also when the
 * drive reported an error in the reply. <name> is the device name as the
 * caller passed it (control characters shown as '?'), or "?" for a handle
 * that is not open.
 *
 * A bad line names a value of the drive-set file that the driver cannot use
 * (drive_set_check.h), written the first time the driver reads the file in
 * a process; one that names a whole section (never read, or a drive the
 * survey never reaches) has an empty key and value ("bad [Notes] =: ..."). Section, key and value are shown as written, control
 * characters as '?'; a section or key longer than SIM_LOG_MAX_KEY_CHARS or
 * a value longer than SIM_LOG_MAX_VALUE_CHARS characters is cut and ends in
 * "...". */
#ifndef SIMDRIVER_REQUEST_LOG_H
#define SIMDRIVER_REQUEST_LOG_H

#include <stddef.h>
#include <stdint.h>

#include "drive_set_check.h"

enum {
    SIM_LOG_LINE_SIZE = 1024,
    SIM_LOG_MAX_INPUT_BYTES = 256,
    SIM_LOG_MAX_KEY_CHARS = 64,
    SIM_LOG_MAX_VALUE_CHARS = 256
};

/* Each writes one whole line, terminated, into line (SIM_LOG_LINE_SIZE
 * bytes) and returns its length without the terminator. */
size_t FormatOpenLine(char *line, const char *name, uint32_t access, uint32_t share,
                      uint32_t disposition, int ok);
size_t FormatIoctlLine(char *line, const char *name, uint32_t controlCode, const uint8_t *in,
                       uint32_t inLength, uint32_t outLength, int ok);
size_t FormatCloseLine(char *line, const char *name);
size_t FormatBadLine(char *line, const SimBadValue *bad);

#endif
