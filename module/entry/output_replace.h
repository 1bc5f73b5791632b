/* output_replace.h - a file-mode run writes its report into a temporary
 * file beside the target and puts it in the target's place only when the
 * run completed and every write succeeded: a run that fails, is killed or
 * is cut short leaves the target as it was.
 *
 * The temporary file starts as a copy of the target (the HTML document is
 * appended to what was there; the INI results keep every key and section
 * from before) or empty (the hidden modes, whose old file goes). Its name
 * comes from the target's identity, so only the copy holding the turn at
 * the target touches it: a temporary file left by a killed run is simply
 * made afresh by the next one. Each failure is kept as the sink's failure
 * (sink_failure.h). */
#ifndef TALVIDRA_OUTPUT_REPLACE_H
#define TALVIDRA_OUTPUT_REPLACE_H

#include "output_target.h"

/* Makes target->tempPath: a copy of the target when keepOld and the target
 * exists, else empty. A target that is a folder or read-only is refused. */
BOOL StartOutputFile(const OutputTarget *target, BOOL keepOld);
/* After a completed run: the profile cache flushed and the disk checked
 * (profileFile), then the target replaced by the temporary file. A report
 * that wrote nothing creates no target (and removes it when dropOld). */
BOOL FinishOutputFile(const OutputTarget *target, BOOL profileFile, BOOL dropOld);
/* Removes the temporary file of a failed run. */
void DropOutputFile(const OutputTarget *target);

/* The replace where MoveFileExA is not implemented (the 9x family): the
 * target renamed aside, the temporary file renamed into its place, the
 * aside copy deleted; when the second rename fails the old file is put
 * back. */
BOOL ReplaceByRenames(const OutputTarget *target);

#endif
