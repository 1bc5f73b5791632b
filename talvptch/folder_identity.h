/* folder_identity.h - whether the installation folder is the program's own
 * folder, judged from what the system answered (same_folder.h asks), and
 * whether the patch may go on. Plain logic: no <windows.h>. Anything short
 * of a clear "another folder" stops the patch: a patch into its own folder
 * would take the new files for the old ones. */
#ifndef TALVPTCH_FOLDER_IDENTITY_H
#define TALVPTCH_FOLDER_IDENTITY_H

enum FolderMatch {
    FOLDERS_DIFFERENT,
    FOLDERS_SAME,
    FOLDERS_UNRESOLVED /* the two could not be told apart or together */
};

/* The probe step: an empty file of a unique name made in the own folder
 * (made), its name joined to the installation folder (named), a file of
 * that name seen there while the probe was there (foundThere), the probe
 * removed again (removed), and the name seen there after that
 * (stillThere). */
struct ProbeSighting {
    bool made;
    bool named;
    bool foundThere;
    bool removed;
    bool stillThere;
};

/* Where no probe could be made (a kit on a CD): both folders resolved to
 * the one form the system gives each (resolved), and the two forms equal
 * (sameText). */
struct FolderForms {
    bool resolved;
    bool sameText;
};

/* The folders are the same when the probe was seen through the other
 * folder and went with it; different when it was not seen there, or a file
 * of its name stayed there after it went. A probe that could not be named
 * there or not be removed tells nothing (and one left behind must not be
 * taken for a file of the other folder). Without a probe, the forms decide;
 * forms that could not be found tell nothing. */
FolderMatch JudgeFolders(const ProbeSighting *probe, const FolderForms *forms);

/* True only for FOLDERS_DIFFERENT; otherwise *reason is the last line's
 * reason of the run that stops here. */
bool MayPatchFolder(FolderMatch match, const char **reason);

#endif
