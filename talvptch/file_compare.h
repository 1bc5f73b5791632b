/* file_compare.h - the check of a copy against its source. */
#ifndef TALVPTCH_FILE_COMPARE_H
#define TALVPTCH_FILE_COMPARE_H

/* True when the file at target has the size of the file at source and
 * every byte of it. False otherwise, with *error the system's error when a
 * file could not be opened or read, or 0 when both were read and differ. */
bool SameFileContent(const char *source, const char *target, unsigned long *error);

#endif
