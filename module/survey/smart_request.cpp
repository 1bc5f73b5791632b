/* smart_request.cpp - the register layout of the module's SMART commands. */
#include "smart_request.h"

#include <string.h>

void BuildSmartRequest(SENDCMDINPARAMS *request, uint8_t feature, int isNT, int drive,
                       uint32_t bufferSize)
{
    memset(request, 0, sizeof *request);
    request->cBufferSize = bufferSize;
    request->irDriveRegs.bFeaturesReg = feature;
    request->irDriveRegs.bCylLowReg = SMART_CYL_LOW;
    request->irDriveRegs.bCylHighReg = SMART_CYL_HI;
    request->irDriveRegs.bCommandReg = SMART_CMD;
    if (!isNT)
        request->irDriveRegs.bDriveHeadReg =
            (uint8_t)(DRIVE_HEAD_MASTER | ((drive & 1) ? DRIVE_HEAD_SLAVE_BIT : 0));
    request->bDriveNumber = (uint8_t)drive;
}

int IsAtaPosition(uint8_t deviceMap, int position)
{
    if (position < 0 || position > 3)
        return 0;
    const int present = (deviceMap >> position) & 1;
    const int atapi = (deviceMap >> (position + 4)) & 1;
    return present && !atapi;
}
