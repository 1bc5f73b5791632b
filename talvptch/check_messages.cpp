/* check_messages.cpp - the texts of the checks. */
#include "check_messages.h"

#include "console.h"
#include "error_words.h"
#include "module_files.h"

const char kPrompt[] = "\nPress any key to quit...\n";

void PrintNotListed(const char *folder, unsigned long error)
{
    ConsolePrint("\n-= ERROR =-\nThe module files in %s cannot be listed: %s (error %lu).\n"
                 "Nothing was changed.\n%s",
                 folder, ErrorWords(error), error, kPrompt);
}

void PrintTooManyFiles(const char *folder)
{
    ConsolePrint("\n-= ERROR =-\n%s holds more than %d module files, the most one patch handles.\n"
                 "Nothing was changed.\n%s",
                 folder, MODULE_FILES_MAX, kPrompt);
}

void PrintNameTooLong(const char *folder)
{
    ConsolePrint("\n-= ERROR =-\n%s holds a module file whose name is %d characters or longer.\n"
                 "Nothing was changed.\n%s",
                 folder, MODULE_NAME_SIZE, kPrompt);
}

void PrintSourceMissing(const char *path, unsigned long error)
{
    ConsolePrint("\n-= ERROR =-\nThe new module file %s cannot be read: %s (error %lu).\n"
                 "Nothing was changed. Please run this program from the folder that holds\n"
                 "all the new module files.\n%s",
                 path, ErrorWords(error), error, kPrompt);
}

void PrintCaseTwins(const char *first, const char *second, bool kit)
{
    if (kit)
        ConsolePrint("\n-= ERROR =-\nThe new module files %s and %s differ only in letter case:\n"
                     "the Brindmoor directory can hold only one of them.\n"
                     "Nothing was changed. Please run this program from a folder that holds each\n"
                     "new module file once.\n%s",
                     first, second, kPrompt);
    else
        ConsolePrint("\n-= ERROR =-\nThe module files %s and %s differ only in letter case:\n"
                     "which of them Windows reads is not known.\n"
                     "Nothing was changed. Please remove the one that does not belong there, and\n"
                     "run this program again.\n%s",
                     first, second, kPrompt);
}

void PrintNameTaken(const char *source, const char *target, bool folder)
{
    ConsolePrint("\n-= ERROR =-\nThe new module file %s cannot be copied in:\n%s is %s.\n"
                 "Nothing was changed. Please rename or remove it, and run this program again.\n%s",
                 source, target, folder ? "a folder" : "the short name of another file", kPrompt);
}

void PrintNotWritable(const char *folder, unsigned long error)
{
    ConsolePrint("\n-= ERROR =-\nNo file can be written in the Brindmoor directory %s: %s (error %lu).\n"
                 "Nothing was changed.\n%s",
                 folder, ErrorWords(error), error, kPrompt);
}

void PrintHeldOpen(const char *path, unsigned long error)
{
    ConsolePrint("\n-= ERROR =-\nThe module file %s cannot be replaced: %s (error %lu).\n"
                 "Nothing was changed. Please close Brindmoor for Windows and its SMART info\n"
                 "report, and run this program again.\n%s",
                 path, ErrorWords(error), error, kPrompt);
}

void PrintReadOnly(const char *path)
{
    ConsolePrint("\n-= ERROR =-\nThe module file %s cannot be replaced: it is read-only.\n"
                 "Nothing was changed. Please clear its read-only attribute, and run this program\n"
                 "again.\n%s",
                 path, kPrompt);
}

void PrintNoRoom(const char *folder, unsigned long long needed, unsigned long long available)
{
    ConsolePrint("\n-= ERROR =-\nNot enough room in the Brindmoor directory %s:\n"
                 "the new module files take %lu KB, %lu KB are free.\n"
                 "Nothing was changed.\n%s",
                 folder, (unsigned long)((needed + 1023) / 1024), (unsigned long)(available / 1024),
                 kPrompt);
}

void PrintForeignLeftover(const char *folder, const char *entry)
{
    ConsolePrint("\n-= ERROR =-\nThe Brindmoor directory %s holds %s, named like a file\n"
                 "this program works with, but not one it made (a folder, a link, or a file of\n"
                 "another owner).\n"
                 "Nothing was changed. Please remove it, and run this program again.\n%s",
                 folder, entry, kPrompt);
}

void PrintTooManyLeftovers(const char *folder)
{
    ConsolePrint("\n-= ERROR =-\nThe Brindmoor directory %s holds more files named like the files\n"
                 "this program works with than a stopped patch leaves.\n"
                 "Nothing was changed. Please remove them, and run this program again.\n%s",
                 folder, kPrompt);
}
