/* module_files.h - the module's files (all named talvid*) in the kit beside
 * the patch installer and in the installation, and the plan that pairs
 * them: which installed files are replaced, which are kept, and how much
 * room the new ones take. Plain logic: no <windows.h>; the lists are filled
 * by file_list.h. */
#ifndef TALVPTCH_MODULE_FILES_H
#define TALVPTCH_MODULE_FILES_H

#include <stddef.h>

enum {
    MODULE_FILES_MAX = 32,   /* more files of the module than any kit brings */
    MODULE_NAME_SIZE = 260,  /* a file name, its terminator included */
    NOT_INSTALLED = -1       /* PatchPlan::installed of a file new to the installation */
};

struct ModuleFile {
    char name[MODULE_NAME_SIZE];
    unsigned long long size; /* bytes */
};

/* The files in the order of their names (letter case of A to Z aside, two
 * names that differ only in it in the order they were added), so a patch
 * takes them in the same order on every file system. */
struct ModuleFileList {
    ModuleFile files[MODULE_FILES_MAX];
    size_t count;
    bool tooMany;     /* more files than MODULE_FILES_MAX: the others were left out */
    bool nameTooLong; /* a name of MODULE_NAME_SIZE characters or more was left out */
};

/* The file every kit must bring: the module itself. */
extern const char kModuleProgramName[];

/* True when the two names are equal without regard to the letter case of
 * A to Z (as the file systems compare them for these ASCII names); other
 * bytes must be equal. */
bool SameFileName(const char *first, const char *second);

/* c in upper case when it is a letter of a to z, else c. */
char UpperAscii(char c);

/* Negative, zero or positive as first sorts before, with or after second,
 * letter case of A to Z aside (the order of the lists). */
int CompareFileNames(const char *first, const char *second);

/* True when name begins with "talvid" in any letter case: a file of the
 * module. The system's search for talvid*.* also matches a file by its
 * 8.3 alias, which this leaves out. */
bool IsModuleFileName(const char *name);

/* Adds a file to list in its place by name, or marks the list as having
 * too many files or too long a name. */
void AddModuleFile(ModuleFileList *list, const char *name, unsigned long long size);

/* True, with their indexes, when two files of list have names that differ
 * only in letter case: a folder of a case-sensitive file system can hold
 * both, an installation that Windows reads can hold only one of them. */
bool FindCaseTwins(const ModuleFileList *list, size_t *first, size_t *second);

/* The index of the file called name in list, or NOT_INSTALLED. */
int FindModuleFile(const ModuleFileList *list, const char *name);

/* For each kit file, the index of the installed file of the same name
 * (replaced) or NOT_INSTALLED; for each installed file, whether the kit
 * brings none of its name (kept as it is). */
struct PatchPlan {
    int installed[MODULE_FILES_MAX];
    bool kept[MODULE_FILES_MAX];
};

void PlanPatch(const ModuleFileList *kit, const ModuleFileList *installation, PatchPlan *plan);

/* The room the kit's files take on a disk of clusterBytes per cluster
 * (each file rounded up to whole clusters; 0 or 1 counts bytes), all of it
 * at once: the old files stay until the new ones are checked. */
unsigned long long RoomNeeded(const ModuleFileList *kit, unsigned long clusterBytes);

#endif
