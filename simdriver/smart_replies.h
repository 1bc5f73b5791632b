/* smart_replies.h - the replies of the simulated drives to accepted SMART
 * requests, laid out as the disk driver returns them. Plain logic, no
 * Windows calls.
 *
 * - Version: the 24-byte GETVERSIONINPARAMS from Version, Revision,
 *   IDEDeviceMap and Capabilities.
 * - SMART READ DATA / READ THRESHOLDS: a 528-byte SENDCMDOUTPARAMS, cBufferSize
 *   512 and the sector in bBuffer; 528 bytes returned.
 * - SMART RETURN STATUS: a 24-byte reply, cBufferSize 8 and in bBuffer the
 *   task-file registers as the drive leaves them: cylinder registers from
 *   Status, the request's drive/head register, the status register (in the
 *   command register's place) 0x50, drive ready and seek complete.
 * - Mode error: the call succeeds, DriverStatus.bDriverError 1 and bIDEError
 *   0x04 (command aborted), cBufferSize 0 and every data byte 0; only the
 *   16-byte header counts as returned.
 * - Mode errordata: the reply of mode ok, sector or registers, with the
 *   DriverStatus of mode error: a driver that reports the error and leaves
 *   data in its reply.
 * - Mode fail: nothing is written, the call fails with ERROR_IO_DEVICE.
 * SMART READ DATA answers with ReadData and the data sector the first time
 * on an open device, with ReadDataAgain and DataSectorAgain after that. */
#ifndef SIMDRIVER_SMART_REPLIES_H
#define SIMDRIVER_SMART_REPLIES_H

#include <stdint.h>

#include "drive_set.h"
#include "smart_requests.h"

/* Writes the version reply into out (24 bytes); returns its length. */
uint32_t WriteVersionReply(const SimDevice *keys, uint8_t *out);
/* Answers an accepted drive command into out (528 or 24 bytes, as checked
 * by CheckSmartRequest). Returns 0 or the error code; *bytesReturned is the
 * reply length, 0 on failure. */
uint32_t WriteDriveReply(const SimDrive *drive, const SimCommand *command, uint8_t *out,
                         uint32_t *bytesReturned);

#endif
