/* platform.h - the platform-family test and paths of files beside the module. */
#ifndef TALVIDRA_PLATFORM_H
#define TALVIDRA_PLATFORM_H

#include <windows.h>

/* 1 on the Windows NT family, 0 on Windows 9x. */
int IsWindowsNT(void);
/* The folder of hModule's file followed by fileName, in one module-wide
 * buffer that the next call overwrites. When the module's path cannot be
 * read whole, the file in the current folder, named as ".\" and fileName. */
const char *ModulePath(HMODULE hModule, const char *fileName);

#endif
