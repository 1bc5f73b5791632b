/* work_files.h - the steps that end a patch with the work files of
 * leftovers.h: putting the old files back (a patch that failed, or one
 * that was stopped before its last new file was in place) or removing the
 * old files and the marks (a patch whose new files are all in place). Each
 * step prints a line before it is done, each failure a line after. */
#ifndef TALVPTCH_WORK_FILES_H
#define TALVPTCH_WORK_FILES_H

#include "leftovers.h"

/* "-= ERROR =- <what> <path> failed: <words> (error N).\n" */
void PrintFailed(const char *what, const char *path, unsigned long error);

/* The path of the work file of name in the role in installDir, in path
 * (MAX_PATH bytes); false, with path empty, when it does not fit. */
bool WorkPath(char *path, const char *installDir, WorkRole role, const char *name);

/* Prints "Removing <path>" and removes the file (read-only or not); false
 * after an error line when it stays. */
bool RemoveWorkFile(const char *path);

struct WorkResult {
    bool whole; /* every module file is as the ending intended */
    bool done;  /* and no work file is left */
};

/* For each file: the new file at its name removed and the old one put
 * back, or the new file of a mark removed with its mark; then, when all of
 * that was done, every new copy removed. The new copies go last, and stay
 * where an old file is not back: while one is there, a later run knows the
 * old files are still to be put back. */
WorkResult UndoWork(const char *installDir, const WorkFiles *work);

/* The end of one file of a patch whose new files are all in place: its old
 * file, or its mark, removed. An old file whose module file is missing is
 * put back instead. */
WorkResult FinishWorkFile(const char *installDir, const WorkFile *file);

#endif
