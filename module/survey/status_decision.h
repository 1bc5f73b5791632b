/* status_decision.h - what the cylinder registers left by SMART RETURN
 * STATUS say about the drive. Plain logic: no <windows.h>. */
#ifndef TALVIDRA_STATUS_DECISION_H
#define TALVIDRA_STATUS_DECISION_H

#include <stdint.h>

enum PredictiveVerdict {
    VERDICT_NONE,     /* any other register pair: the drive gave no verdict */
    VERDICT_HEALTHY,  /* 0x4F/0xC2: no threshold exceeded */
    VERDICT_EXCEEDED  /* 0xF4/0x2C: a threshold exceeded */
};

PredictiveVerdict DecidePredictiveStatus(uint8_t cylLow, uint8_t cylHigh);

#endif
