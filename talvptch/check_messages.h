/* check_messages.h - the messages of the checks before a patch changes
 * anything, each ending in the prompt for a key. */
#ifndef TALVPTCH_CHECK_MESSAGES_H
#define TALVPTCH_CHECK_MESSAGES_H

/* "\nPress any key to quit...\n" */
extern const char kPrompt[];

void PrintNotListed(const char *folder, unsigned long error);
void PrintTooManyFiles(const char *folder);
void PrintNameTooLong(const char *folder);
void PrintSourceMissing(const char *path, unsigned long error);
/* kit: the two are new module files (paths in the kit), else installed
 * ones. */
void PrintCaseTwins(const char *first, const char *second, bool kit);
/* folder: what stands at target is a folder, else another file. */
void PrintNameTaken(const char *source, const char *target, bool folder);
void PrintNotWritable(const char *folder, unsigned long error);
void PrintHeldOpen(const char *path, unsigned long error);
void PrintReadOnly(const char *path);
void PrintNoRoom(const char *folder, unsigned long long needed, unsigned long long available);
/* A file of a work name in folder that the program did not make. */
void PrintForeignLeftover(const char *folder, const char *entry);
void PrintTooManyLeftovers(const char *folder);

#endif
