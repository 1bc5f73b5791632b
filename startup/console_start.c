/* console_start.c - where a shipped console program starts. The programs
 * link no C runtime start-up code (cmake/ShippedProgram.cmake): the linker
 * makes mainCRTStartup the entry point of a console program, and this is
 * all that runs before main. CRTDLL.DLL, the C runtime that Windows 95 and
 * NT 4.0 carry, has set itself up when it was loaded; it splits the command
 * line into argc and argv by the C runtime's rules (no wildcard expansion).
 * main's result is the process exit code. */
#include <windows.h>

/* CRTDLL's argument splitter (declared by no header of the compiler). */
__declspec(dllimport) void __cdecl __GetMainArgs(int *argc, char ***argv, char ***environment,
                                                 int expandWildcards);

int main(int argc, char **argv);

void mainCRTStartup(void)
{
    int argc = 0;
    char **argv = NULL;
    char **environment = NULL;
    __GetMainArgs(&argc, &argv, &environment, 0);
    ExitProcess((UINT)main(argc, argv));
}

/* The compiler calls __main first thing in main, for the C runtime to run
 * the static constructors there. The shipped programs have none, so there
 * is nothing to run: the instruction check (cmake/check_instructions.cmake)
 * fails on a program that has one. */
void __main(void)
{
}
