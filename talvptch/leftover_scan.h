/* leftover_scan.h - the entries of a folder that have a work name
 * (work_names.h), as leftovers.h judges them. */
#ifndef TALVPTCH_LEFTOVER_SCAN_H
#define TALVPTCH_LEFTOVER_SCAN_H

#include "file_owner.h"
#include "leftovers.h"

/* Fills found with the entries of folder that have a work name, each
 * judged by IsOwnWorkFile against probeOwner, the owner a file made in the
 * folder now got; with probeOwner NULL none counts as own (a list of the
 * names only). False, with the system's error in *error, when the folder
 * cannot be listed. */
bool ScanLeftovers(const char *folder, const FileOwner *probeOwner, Leftovers *found,
                   unsigned long *error);

#endif
