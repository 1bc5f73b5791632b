/* ini_results.h - keys of section "Settings" of the INI results file
 * szOutputFile. Results are those of WritePrivateProfileStringA. */
#ifndef TALVIDRA_INI_RESULTS_H
#define TALVIDRA_INI_RESULTS_H

#include <windows.h>

BOOL WriteResultString(const char *key, const char *value);
BOOL WriteResultFlag(const char *key, DWORD value);

#endif
