/* temp_file.h - a file-mode run writes its report into a temporary
 * file beside the target and puts it in the target's place only when the
 * run completed and every write succeeded: a run that fails, is killed or
 * is cut short leaves the target as it was.
 *
 * The temporary file starts as a copy of the target (the HTML document is
 * appended to what was there; the INI results keep every key and section
 * from before) or empty (the hidden modes, whose old file goes). Its name
 * comes from the target's identity, so only the copy holding the turn at
 * the target touches it. Whatever stands under the name when a run starts
 * (a killed run's file, or a link planted there) is removed without
 * touching what it names (side_names.h), and the file is made as a new one.
 * On the NT family the run holds the file open (for its attributes only,
 * which keeps no other program from reading, writing or deleting it) from
 * then to the replace: its identity (volume and file index) cannot pass to
 * another file meanwhile, so a temporary file removed or made anew by
 * anyone during the run is seen before the replace. Each failure is kept
 * as the sink's failure (sink_failure.h). */
#ifndef TALVIDRA_TEMP_FILE_H
#define TALVIDRA_TEMP_FILE_H

#include "target.h"

/* The run's temporary file as made. */
struct TempFile {
    HANDLE hold;            /* NT family: the file, held; else INVALID_HANDLE_VALUE */
    DWORD volume;           /* its volume serial number and file index */
    DWORD indexHigh;
    DWORD indexLow;
};

/* Makes target->tempPath: a copy of the target when keepOld and the target
 * exists, else empty. A target that is a folder or read-only is refused. */
BOOL StartOutputFile(const OutputTarget *target, BOOL keepOld, TempFile *temp);
/* After a completed run: the profile cache flushed, the disk checked and
 * the file checked whole (profileFile), the temporary file checked to be
 * the one made, then the target replaced by it. A report that wrote
 * nothing creates no target (and removes it when dropOld). */
BOOL FinishOutputFile(const OutputTarget *target, TempFile *temp, BOOL profileFile,
                      BOOL dropOld);
/* Removes the temporary file of a failed run. */
void DropOutputFile(const OutputTarget *target, TempFile *temp);

/* The replace where MoveFileExA is not implemented (the 9x family): the
 * target renamed aside, the temporary file renamed into its place, the
 * aside copy deleted; when the second rename fails the old file is put
 * back. */
BOOL ReplaceByRenames(const OutputTarget *target);
/* A run killed between those renames leaves the old file aside, the
 * target missing and the whole temporary file: the old file is put back.
 * An aside file beside a target that exists is removed. Only a plain file
 * of its own (side_names.h) is either; anything else under the name stays
 * as it is. Called where the renames are the replace. */
void RecoverAside(const OutputTarget *target);

#endif
