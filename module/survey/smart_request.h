/* smart_request.h - filling the SMART request block for one command, and the
 * Windows 9x device map rule. Plain logic: no <windows.h>. */
#ifndef TALVIDRA_SMART_REQUEST_H
#define TALVIDRA_SMART_REQUEST_H

#include "smart_blocks.h"

/* Clears the 33 bytes of request and fills it for the SMART function
 * feature (SMART_READ_DATA, SMART_READ_THRESHOLDS, SMART_RETURN_STATUS) sent
 * to drive, with cBufferSize set to bufferSize. On Windows 9x (isNT 0) the
 * drive/head register selects master (0xA0) or, for an odd drive, slave
 * (0xB0); on the NT family it stays 0. */
void BuildSmartRequest(SENDCMDINPARAMS *request, uint8_t feature, int isNT, int drive,
                       uint32_t bufferSize);

/* 1 when the version reply's device map shows an ATA drive at IDE position
 * 0..3 (bit position set, ATAPI bit position + 4 clear), else 0. */
int IsAtaPosition(uint8_t deviceMap, int position);

#endif
