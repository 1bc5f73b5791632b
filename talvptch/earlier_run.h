/* earlier_run.h - the first thing a patch run does in the installation
 * folder: clear up what an earlier run left there when it was stopped
 * (killed, or the machine went down), as leftovers.h decides. Each file is
 * named in a line as it is put back or removed. */
#ifndef TALVPTCH_EARLIER_RUN_H
#define TALVPTCH_EARLIER_RUN_H

enum EarlierRun {
    EARLIER_RUN_CLEAR,   /* nothing was left, or all of it was cleared up */
    EARLIER_RUN_REFUSED, /* left as it was: the message is printed, *reason says why */
    EARLIER_RUN_LEFT     /* not all of it could be cleared up: the lines say what is where */
};

/* Clears up installDir. */
EarlierRun ClearEarlierRun(const char *installDir, const char **reason);

/* Removes the probe files an earlier run left in folder (the program's own
 * folder, where the own-folder check makes one) and that it can tell as
 * its own; nothing else there is touched. */
void ClearEarlierProbes(const char *folder);

#endif
