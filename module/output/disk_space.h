/* disk_space.h - whether the disk of a file has room left. A write that
 * falls short for want of space does not always say so (a short count, no
 * error code): the disk then has no free cluster. */
#ifndef TALVIDRA_DISK_SPACE_H
#define TALVIDRA_DISK_SPACE_H

#include <windows.h>

/* The disk of the file at path (a full path) has no free cluster left.
 * The file's folder is asked first (the NT family from 2000 on), then the
 * drive's root (what Windows 95 and NT 4.0 answer); FALSE when neither
 * answers. */
BOOL DiskIsFull(const char *path);

#endif
