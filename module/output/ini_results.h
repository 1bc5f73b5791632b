/* ini_results.h - keys of section "Settings" of the INI results file
 * szOutputFile. Results are those of WritePrivateProfileStringA. */
#ifndef TALVIDRA_INI_RESULTS_H
#define TALVIDRA_INI_RESULTS_H

#include <windows.h>

BOOL WriteResultString(const char *key, const char *value);
BOOL WriteResultFlag(const char *key, DWORD value);

/* Before a run's first key: the file's check is started afresh. */
void IniResultsBegin(void);
/* After the run, the profile cache flushed: the file on disk holds every
 * key whole and its check section is gone (ini_whole.h). FALSE, with the
 * failure kept, when not. */
BOOL IniResultsEnd(void);

#endif
