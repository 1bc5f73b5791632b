/* status_decision.cpp - the two register pairs that carry a verdict. */
#include "status_decision.h"

#include "smart_blocks.h"

PredictiveVerdict DecidePredictiveStatus(uint8_t cylLow, uint8_t cylHigh)
{
    if (cylLow == SMART_CYL_LOW && cylHigh == SMART_CYL_HI)
        return VERDICT_HEALTHY;
    if (cylLow == SMART_CYL_LOW_EXCEEDED && cylHigh == SMART_CYL_HI_EXCEEDED)
        return VERDICT_EXCEEDED;
    return VERDICT_NONE;
}
