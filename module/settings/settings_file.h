/* settings_file.h - the module's settings file: TALVIDRA.INI in the
 * module's own folder (ModulePath), and the values the module reads from
 * its [SETTINGS] section. Each value is read afresh where it is used; the
 * module never writes the file. */
#ifndef TALVIDRA_SETTINGS_FILE_H
#define TALVIDRA_SETTINGS_FILE_H

#include <windows.h>

#define SETTINGS_INI_NAME "TALVIDRA.INI"

/* iHideAttributes, an integer (0 when missing): not 0 leaves out the
 * attribute step of a drive. */
bool AttributesHidden(HMODULE module);

/* iOutputTurnWait: how long a file-mode copy waits for the copies before it
 * at the same file, in milliseconds; read as text and judged by
 * TurnWaitSeconds (turn_wait.h), a missing key reading as "", the default. */
DWORD OutputTurnWaitMs(HMODULE module);

#endif
