/* smart_device.h - sending one SMART request block to an open device, for
 * the per-drive steps of the survey. */
#ifndef TALVIDRA_SMART_DEVICE_H
#define TALVIDRA_SMART_DEVICE_H

#include <windows.h>

#include "smart_blocks.h"

/* Sends the request block (input length 32, without its data byte) with
 * controlCode and reply as the output block of replyLength bytes. Result:
 * the driver's success value; the driver's status bytes are not looked at. */
BOOL SendSmartRequest(HANDLE device, DWORD controlCode, SENDCMDINPARAMS *request, void *reply,
                      DWORD replyLength);

#endif
