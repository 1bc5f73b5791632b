/* drive_sets.cpp - drive-set files of large machines for the simulated SMART
 * driver: many drives with full attribute tables, for the tests of long
 * reports and for the benchmark of the report sinks. */
#include "test_host.h"

#include <stdio.h>

namespace testhost {

namespace {

/* Status flag words of the kinds the report tells apart: pre-failure or
 * advisory, updated online or off-line only. */
const unsigned kFlagKinds[] = {0x33, 0x32, 0x13, 0x10};
const int kSlots = 30;

} // namespace

std::string LargeDriveSet(int drives, int attributes)
{
    if (attributes > kSlots)
        attributes = kSlots;
    std::string text = "[Machine]\r\nFamily=NT\r\n";
    for (int drive = 0; drive < drives; ++drive) {
        char line[96];
        snprintf(line, sizeof line,
                 "[PhysicalDrive%d]\r\nCapabilities=0x07\r\nOfflineCapability=0x5B\r\n", drive);
        text += line;
        for (int slot = 0; slot < attributes; ++slot) {
            /* Every seventh attribute of every third drive is at its threshold:
             * failed. */
            const int value = 100 - (drive + slot) % 50;
            const int threshold = (drive % 3 == 0 && slot % 7 == 0) ? value : slot % 4 * 10;
            snprintf(line, sizeof line, "Attr%d=%d 0x%02X %d %d %d\r\n", slot, slot + 1,
                     kFlagKinds[slot % 4], value, value - slot % 3, threshold);
            text += line;
        }
    }
    return text;
}

} // namespace testhost
