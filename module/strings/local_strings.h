/* local_strings.h - texts and resources picked by the host suite's language.
 *
 * Every text is asked for by the id of its English entry (the base id);
 * LoadLocalString turns it into the current language's entry, falling back
 * to English, and lets "OverrideText.DLL" replace texts of id 3000 and more.
 */
#ifndef TALVIDRA_LOCAL_STRINGS_H
#define TALVIDRA_LOCAL_STRINGS_H

#include <windows.h>

enum { LOCAL_STRING_SIZE = 500, LOCAL_STRING_RING = 20 };

enum LocalResourceKind { LRK_MENU, LRK_ACCELERATOR, LRK_ICON };

extern int iCurrentLanguage;

void SelectLanguage(HINSTANCE hInstance);
/* Never NULL; the text stays intact through the next 19 lookups. The buffer
 * is zero-filled behind the text, so a NUL-separated list (a file filter)
 * ends with at least two NULs. */
char *LoadLocalString(UINT baseId);
BOOL LoadOverrideString(UINT baseId, char *buffer, int size);
WORD LocalResourceId(LocalResourceKind kind, WORD baseOrdinal);

#endif
