/* console.h - the console operations of the patch installer. Text goes
 * straight to the standard output, unbuffered, through the system: nothing
 * waits in a C library buffer for the end of the process. */
#ifndef TALVPTCH_CONSOLE_H
#define TALVPTCH_CONSOLE_H

/* Writes text to the standard output, each "\n" as "\r\n" (as the C
 * library's text mode writes it); nothing when there is no standard
 * output. */
void ConsoleWrite(const char *text);

/* Formats as printf does and writes the text as ConsoleWrite does. A text
 * is cut at CONSOLE_TEXT_SIZE - 1 characters: the longest one the
 * installer prints, two paths of MAX_PATH and a few lines of words, takes
 * less than half of it. */
enum { CONSOLE_TEXT_SIZE = 2048 };
void ConsolePrint(const char *format, ...) __attribute__((format(printf, 1, 2)));

/* Blanks the whole screen buffer of the standard output and puts the
 * cursor home, through the console interface; does nothing when the
 * standard output is not a console. */
void ClearConsoleScreen(void);

/* Waits for one key press, without echo. */
void WaitForKey(void);

#endif
