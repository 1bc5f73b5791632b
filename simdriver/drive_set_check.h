/* drive_set_check.h - names every value of a drive-set file that the
 * simulated driver cannot use, so that a mistake in a drive set is never
 * hidden behind a default. Plain logic, no Windows calls.
 *
 * The sections the driver reads are [Machine], and for the family it gives
 * [PhysicalDrive<n>] (NT; device and drive keys; n decimal without leading
 * zeros) or [smartvsd] (9x; device keys) and [Position0] to [Position3]
 * (9x; drive keys). Every other section header is named once, by itself
 * (empty key and value), and its lines are not judged; lines above the
 * first section are not read and not judged. On NT a drive section above
 * the first drive number the survey cannot open (no section, or Open=0) is
 * named once at its header: the survey stops there and never reaches it.
 * In a section the driver reads these are named, in file order:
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
/* For a file that goes on beyond the length read: calls sink once for the
 * line cut at the boundary, which the driver does not use (IniWholeLinesLength),
 * in the section above it; its key and value as far as they were read,
 * empty when the cut falls at a line end. */
void NameDriveSetCut(const char *text, size_t length, SimBadValueSink sink, void *context);

#endif
