/* ini_whole.h - the check that an INI results file on disk holds every byte
 * the profile calls wrote into it.
 *
 * The profile calls rewrite the whole file for every key, and where the
 * system refuses part of a write (a file-size limit, a quota) some of them
 * do not say so: the file is left cut, the next call reads the cut file
 * and builds on it, and every call answers success. So a check section
 * (one header and one key line) follows the results section through the
 * run: made as the last section when the run writes its first key (the
 * results section then exists before it), every later rewrite puts its
 * keys before it, and a file cut anywhere has lost it. At the end the check
 * section must be the file's last lines; it is removed, and the file must
 * then end where the line before it ended. The check sections live only in
 * the temporary file the results are written into (target_file/temp_file.h);
 * a file the run wrote no key into is never touched. */
#ifndef TALVIDRA_INI_WHOLE_H
#define TALVIDRA_INI_WHOLE_H

#include <windows.h>

/* A new run: no check section yet. */
void IniWholeReset(void);
/* Before each key: on the first one of the run, the first check section
 * is made at the file's end. FALSE, with the failure kept, when it cannot
 * be written. */
BOOL IniWholeBeforeKey(const char *path);
/* After each key: on the first one, the last check section is made at the
 * end (after the results section), the file read back (the first check
 * section and the key whole, the key in its section), and the first check
 * section removed. FALSE, with the failure kept, when the file is not
 * whole. */
BOOL IniWholeAfterKey(const char *path, const char *section, const char *key, const char *value);
/* After the run, the profile cache flushed: the last check section must be
 * the file's end; it is removed and the file must end where the lines
 * before it ended. TRUE at once for a run that wrote no key. */
BOOL IniWholeEnd(const char *path);

#endif
