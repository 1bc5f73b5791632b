/* main.cpp - TALVPTCH, the patch installer: finds the host suite's
 * installation through the registry and replaces the module's files there
 * (all named talvid*) by the ones that lie beside this program, all of them
 * or none (file_swap.h). Any argument only shows the usage text. Nothing is
 * changed in a directory that is not named by an absolute path, nor in the
 * program's own folder under any name, nor before every check of
 * patch_checks.h has passed.
 *
 * The last line says how the run ended; the exit code says the same
 * (outcome.h): 0 patched, 1 left unchanged, 2 restored after a failure,
 * 3 not all of the old files put back. The usage text ends with 0. Every
 * run that does not patch waits for a key. */
#include <windows.h>

#include "console.h"
#include "dir_rules.h"
#include "file_swap.h"
#include "folder_checks.h"
#include "location.h"
#include "outcome.h"
#include "patch_checks.h"
#include "path_guard.h"
#include "registry.h"
#include "same_folder.h"
#include "short_path.h"

namespace {

void PrintUsage(void)
{
    ConsoleWrite("-= Usage =-\n");
    ConsoleWrite("Original Name - TALVPTCH.EXE.  May be renamed as needed.\n\n");
    ConsoleWrite("This program will replace the SMART info report from the Brindmoor directory.\n");
    ConsoleWrite("TALVPTCH.EXE displays this help when any argument is passed\n");
    ConsoleWrite("-----------------------------------------------------------\n\n");
}

void PrintNotInstalled(const char *subprg)
{
    ConsoleWrite("\n-= ERROR =-\nUnable to locate Brindmoor for Windows!\n\n"
                 "Either Brindmoor is not properly installed on your system, or\n"
                 "your version is incompatible with this patch.\n"
                 "Please install Brindmoor for Windows prior to executing this program.\n\n");
    ConsolePrint("If Brindmoor for Windows is installed on your system, please copy all files\n"
                 "from the %s directory into your \n"
                 "Brindmoor directory to manually patch your installation.\n\n\n"
                 "Press any key to quit...\n",
                 subprg);
}

void PrintCannotPatch(const char *pszFileName)
{
    ConsolePrint("\n-= ERROR =-\nUnable to locate %s\n"
                 "Please re-install Brindmoor for Windows prior to running this program.\n\n"
                 "Press any key to quit...\n",
                 pszFileName);
}

void PrintNotAbsolute(const char *pszFileName)
{
    ConsolePrint("\n-= ERROR =-\nThe Brindmoor directory %s is not a full path.\n"
                 "Please re-install Brindmoor for Windows prior to running this program.\n\n"
                 "Press any key to quit...\n",
                 pszFileName);
}

void PrintOwnFolder(const char *pszFileName)
{
    ConsolePrint("\n-= ERROR =-\nThis program lies in the Brindmoor directory %s\n"
                 "The new module files beside it would be deleted before they could be copied,\n"
                 "so nothing was changed. Please copy this program and the new module files\n"
                 "into another folder and run it from there.\n\n"
                 "Press any key to quit...\n",
                 pszFileName);
}

/* True when the patch may look at the installation directory pszFileName,
 * whose short form lookup gave fResult and szShortFileName; otherwise
 * prints why not, sets *reason for the last line and returns false. */
bool PatchTargetUsable(const char *pszFileName, bool fResult, const char *szShortFileName,
                       const char *subprg, const char **reason)
{
    *reason = "the Brindmoor directory cannot be located";
    if (!fResult || !PatchPathsUsable(subprg, szShortFileName)) {
        PrintCannotPatch(pszFileName);
        return false;
    }
    /* Looked at once the directory was found, so that a text that names
     * nothing gets the error of a directory that cannot be located. */
    if (!IsAbsoluteFolder(pszFileName)) {
        *reason = "the Brindmoor directory is not a full path";
        PrintNotAbsolute(pszFileName);
        return false;
    }
    const FolderMatch match = IdentifyFolder(szShortFileName, subprg);
    if (match == FOLDERS_SAME) {
        *reason = "this program lies in the Brindmoor directory";
        PrintOwnFolder(pszFileName);
    } else if (match == FOLDERS_UNRESOLVED) { /* not known to differ: nothing is changed */
        PrintCannotPatch(pszFileName);
    }
    return match == FOLDERS_DIFFERENT;
}

/* The folder of this program's own file, with its backslash and without a
 * namespace prefix. Left empty when the path cannot be read whole or its
 * folder does not fit; an empty folder is refused before anything is done. */
void ReadProgramFolder(char *subprg, size_t subprgSize)
{
    char szModulePath[MAX_PATH];
    char plainPath[MAX_PATH];
    const DWORD length = GetModuleFileNameA(NULL, szModulePath, MAX_PATH);
    subprg[0] = '\0';
    if (length > 0 && length < MAX_PATH) {
        szModulePath[length] = '\0';
        if (WithoutNamespacePrefix(plainPath, sizeof plainPath, szModulePath) == 0)
            ProgramFolder(subprg, subprgSize, plainPath);
    }
}

/* Prints the last line of a run: "Result: " and what happened; reason
 * (for OUTCOME_UNCHANGED) says why nothing was changed, files (for
 * OUTCOME_PATCHED) how many files were copied in. */
void PrintOutcome(PatchOutcome outcome, const char *reason, size_t files)
{
    switch (outcome) {
    case OUTCOME_PATCHED:
        ConsolePrint("Result: installation patched, %u module file%s copied in.\n",
                     (unsigned)files, files == 1 ? "" : "s");
        break;
    case OUTCOME_UNCHANGED:
        ConsolePrint("Result: installation left unchanged: %s.\n", reason);
        break;
    case OUTCOME_RESTORED:
        ConsoleWrite("Result: the patch failed and the old files were put back: installation"
                     " unchanged.\n");
        break;
    case OUTCOME_BROKEN:
        ConsoleWrite("Result: the patch failed and the old files could not all be put back:"
                     " see the lines above.\n");
        break;
    }
}

/* The end of every run that does not patch: the last line, a key, the
 * outcome's exit code. */
int EndWithoutPatch(PatchOutcome outcome, const char *reason)
{
    PrintOutcome(outcome, reason, 0);
    WaitForKey();
    return outcome;
}

/* The two file lists of a patch, some 17 KB: kept out of the stack. */
PatchFiles g_files;

} // namespace

int main(int argc, char **argv)
{
    char subprg[SYSDIR_TEXT_SIZE];
    ReadProgramFolder(subprg, sizeof subprg);

    ConsoleWrite("\n");
    if (argc > 1) {
        PrintUsage();
        return 0;
    }

    RegRetriveSysDirs();
    const Location location = ChooseLocation(&sysdir);
    if (location.source == LOCATION_NONE) {
        PrintNotInstalled(subprg);
        return EndWithoutPatch(OUTCOME_UNCHANGED, "Brindmoor for Windows was not found");
    }

    char BRMRloc[SYSDIR_TEXT_SIZE];
    char newpth[SYSDIR_TEXT_SIZE];
    lstrcpynA(BRMRloc, location.value, sizeof BRMRloc);
    lstrcpynA(newpth, location.directory, sizeof newpth);
    ClearConsoleScreen();
    ConsoleWrite(location.source == LOCATION_MAIN_EXE
                     ? "\nBrindmoor registered installed location : "
                     : "\nBrindmoor uninstall registered location : ");
    ConsolePrint("%s\n", BRMRloc);
    ConsolePrint("Brindmoor directory : %s\n\n", newpth);

    /* The directory as every rule below judges it: a "\\?\" prefix would
     * hide a drive path or a network path from them. It only shortens the
     * text, so it always fits. */
    char pszFileName[sizeof newpth];
    char szShortFileName[SHORT_PATH_SIZE];
    WithoutNamespacePrefix(pszFileName, sizeof pszFileName, newpth);
    const bool fResult = pszFileName[0] &&
                         FindShortPath(pszFileName, szShortFileName, sizeof szShortFileName);
    const char *reason = "";
    if (!PatchTargetUsable(pszFileName, fResult, szShortFileName, subprg, &reason))
        return EndWithoutPatch(OUTCOME_UNCHANGED, reason);
    if (!CheckPatch(subprg, szShortFileName, &g_files, &reason))
        return EndWithoutPatch(OUTCOME_UNCHANGED, reason);

    const PatchOutcome outcome = SwapModuleFiles(subprg, szShortFileName, &g_files);
    if (outcome == OUTCOME_PATCHED) {
        PrintOutcome(outcome, "", g_files.kit.count);
        return outcome;
    }
    /* The swap ends with the installation unchanged only when a module
     * file's path does not fit; the other outcomes need no reason. */
    ConsoleWrite("\nPress any key to quit...\n");
    return EndWithoutPatch(outcome, "a path of a module file is too long");
}
