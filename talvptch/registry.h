/* registry.h - reading the host suite's installation entries from the
 * registry into the module-wide sysdir record. */
#ifndef TALVPTCH_REGISTRY_H
#define TALVPTCH_REGISTRY_H

#include <windows.h>

#include "sysdir.h"

extern SysDirRecord sysdir;

/* Reads the string value szValueName of the key szSubKey under hMainKey
 * into szBuffer (BufferSize bytes). True when the key opened and the value
 * is a string (REG_SZ or REG_EXPAND_SZ, taken as it stands) that fits with
 * its terminator; otherwise false with szBuffer empty. */
bool RegGetKeyStringValue(HKEY hMainKey, const char *szSubKey, const char *szValueName,
                          char *szBuffer, DWORD BufferSize);

/* Fills progfiles, instdir and brindreg, in this order; a value that cannot
 * be read leaves its field empty. Returns 0. */
int RegRetriveSysDirs(void);

#endif
