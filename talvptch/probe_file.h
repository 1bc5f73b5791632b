/* probe_file.h - an empty file of a unique name, made in a folder to find
 * out what the folder is, whether it takes new files, and which owner the
 * files made there get. */
#ifndef TALVPTCH_PROBE_FILE_H
#define TALVPTCH_PROBE_FILE_H

/* Makes an empty file of a probe name (work_names.h) that no entry of
 * folder has, only as a new file, and writes its path into path (MAX_PATH
 * bytes). True when the file is there; false, with the system's error in
 * *error, when none was made. */
bool MakeProbeFile(const char *folder, char *path, unsigned long *error);

#endif
