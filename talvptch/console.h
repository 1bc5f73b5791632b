/* console.h - the console operations of the patch installer. */
#ifndef TALVPTCH_CONSOLE_H
#define TALVPTCH_CONSOLE_H

/* Blanks the whole screen buffer of the standard output and puts the
 * cursor home, through the console interface; does nothing when the
 * standard output is not a console. */
void ClearConsoleScreen(void);

/* Waits for one key press, without echo. */
void WaitForKey(void);

#endif
