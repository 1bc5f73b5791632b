/* drive_set_check.h - names every value of a drive-set file that the
 * simulated driver cannot use, so that a mistake in a drive set is never
 * hidden behind a default. Plain logic, no Windows calls.
 *
 * Only the sections the driver reads are judged: [Machine], and for the
 * family it gives [PhysicalDrive<n>] (NT; device and drive keys) or
 * [smartvsd] (9x; device keys) and [Position0] to [Position3] (9x; drive
 * keys). Other sections, and lines above the first section, are not read
 * and not judged. In a judged section these are named, in file order:
 * - a key whose value the loaders refuse (a bad number, a field out of
 *   range, an unknown word, a sector that is not 1024 hex digits, a value
 *   longer than 1024 characters), with the loader's reason;
 * - a key the driver does not read in that section ("not a key of this
 *   section"; e.g. ReadData in [smartvsd]);
 * - a key that occurs again below its first line, and every line of a
 *   section that occurs again below its first header (the first counts);
 * - a line without '='.
 * The driver itself goes on as if each such value were missing. */
#ifndef SIMDRIVER_DRIVE_SET_CHECK_H
#define SIMDRIVER_DRIVE_SET_CHECK_H

#include <stddef.h>

/* One value the driver cannot use. The section, key and value are spans of
 * the file's text as written (trimmed; the value without its comment, empty
 * for a line without '='); the reason is a terminated text. */
struct SimBadValue {
    const char *section;
    size_t sectionLength;
    const char *key;
    size_t keyLength;
    const char *value;
    size_t valueLength;
    const char *reason;
};

typedef void (*SimBadValueSink)(void *context, const SimBadValue *bad);

/* Calls sink once for each value the driver cannot use, in file order. */
void CheckDriveSet(const char *text, size_t length, SimBadValueSink sink, void *context);

#endif
