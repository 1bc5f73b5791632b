/* main.cpp - TALVPTCH, the patch installer: finds the host suite's
 * installation through the registry and replaces the module's files there
 * (all named talvid*) by the ones that lie beside this program, all of them
 * or none (file_swap.h). Any argument only shows the usage text. Nothing is
 * changed in a directory that is not named by an absolute path, nor in the
 * program's own folder under any name; there, what an earlier run left
 * when it was stopped is cleared up first (earlier_run.h), and nothing
 * else is changed before every check of patch_checks.h has passed.
 *
 * The last line says how the run ended, and names the files of the patch
 * still in the installation folder; the exit code says the same
 * (outcome.h): 0 patched, 1 left unchanged, 2 restored after a failure,
 * 3 not all of the old files put back, or not all of a stopped patch
 * cleared up. The usage text ends with 0. Every run that does not patch
 * waits for a key. */
#include <windows.h>

#include "console.h"
#include "dir_rules.h"
#include "earlier_run.h"
#include "file_swap.h"
#include "folder_checks.h"
#include "folder_identity.h"
#include "leftover_scan.h"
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
    if (MayPatchFolder(match, reason))
        return true;
    if (match == FOLDERS_SAME)
        PrintOwnFolder(pszFileName);
    else
        PrintCannotPatch(pszFileName);
    return false;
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

/* The two file lists of a patch, some 17 KB, and the work files left at
 * the end, some 27 KB: kept out of the stack. */
PatchFiles g_files;
Leftovers g_left;

/* The end of every run: the last line, naming the work files still in the
 * installation folder installDir (NULL: the run did not get as far), a key
 * unless it patched, the outcome's exit code. */
int EndRun(PatchOutcome outcome, const char *reason, size_t files, const char *installDir)
{
    unsigned long error;
    const bool listed = installDir && ScanLeftovers(installDir, NULL, &g_left, &error);
    PrintOutcome(ConsoleWrite, outcome, reason, files, installDir, listed ? &g_left : NULL);
    if (outcome != OUTCOME_PATCHED)
        WaitForKey();
    return ExitCodeOf(outcome);
}

int EndWithoutPatch(PatchOutcome outcome, const char *reason, const char *installDir)
{
    return EndRun(outcome, reason, 0, installDir);
}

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
        return EndWithoutPatch(OUTCOME_UNCHANGED, "Brindmoor for Windows was not found", NULL);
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
        return EndWithoutPatch(OUTCOME_UNCHANGED, reason, NULL);
    ClearEarlierProbes(subprg);
    switch (ClearEarlierRun(szShortFileName, &reason)) {
    case EARLIER_RUN_CLEAR:
        break;
    case EARLIER_RUN_REFUSED:
        return EndWithoutPatch(OUTCOME_UNCHANGED, reason, szShortFileName);
    case EARLIER_RUN_LEFT:
        ConsoleWrite("\nPress any key to quit...\n");
        return EndWithoutPatch(OUTCOME_NOT_CLEARED, "", szShortFileName);
    }
    if (!CheckPatch(subprg, szShortFileName, &g_files, &reason))
        return EndWithoutPatch(OUTCOME_UNCHANGED, reason, szShortFileName);

    const PatchOutcome outcome = SwapModuleFiles(subprg, szShortFileName, &g_files);
    /* The swap ends with the installation unchanged only when a module
     * file's path does not fit; the other outcomes need no reason. */
    if (outcome != OUTCOME_PATCHED)
        ConsoleWrite("\nPress any key to quit...\n");
    return EndRun(outcome, "a path of a module file is too long", g_files.kit.count,
                  szShortFileName);
}
