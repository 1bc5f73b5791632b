/* capability_decision.cpp - the capability bits of the version reply and of
 * the data sector. */
#include "capability_decision.h"

namespace {

enum : uint8_t { OFFLINE_COLLECTION_BIT = 0x01, SELF_TEST_BIT = 0x10 };

} // namespace

DriverCapabilities DecideDriverCapabilities(const GETVERSIONINPARAMS &version)
{
    DriverCapabilities result;
    result.identifySupported = (version.fCapabilities & CAP_ATA_ID_CMD) != 0;
    result.commandSetSupported = (version.fCapabilities & CAP_SMART_CMD) != 0;
    return result;
}

DriveCapabilities DecideDriveCapabilities(const uint8_t *dataSector)
{
    const uint8_t capability = dataSector[SMART_OFFLINE_CAPABILITY];
    DriveCapabilities result;
    result.offlineCollection = (capability & OFFLINE_COLLECTION_BIT) != 0;
    result.selfTest = (capability & SELF_TEST_BIT) != 0;
    return result;
}
