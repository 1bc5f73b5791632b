/* main.cpp - TALVPTCH, the patch installer: finds the host suite's
 * installation through the registry, deletes the module's files there
 * (all named talvid*) and copies in the ones that lie beside this program.
 * Any argument only shows the usage text. No command runs in a directory
 * that is not named by an absolute path, nor in the program's own folder,
 * where the delete would remove the files the copy is to bring in.
 *
 * Exit codes: 0 after the usage text, 1 after a patch run (whatever the
 * two commands did) and after every error, each of which waits for a key. */
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

#include "command_line.h"
#include "console.h"
#include "dir_rules.h"
#include "folder_checks.h"
#include "location.h"
#include "registry.h"
#include "same_folder.h"
#include "short_path.h"

namespace {

void PrintUsage(void)
{
    fputs("-= Usage =-\n", stdout);
    fputs("Original Name - TALVPTCH.EXE.  May be renamed as needed.\n\n", stdout);
    fputs("This program will replace the SMART info report from the Brindmoor directory.\n", stdout);
    fputs("TALVPTCH.EXE displays this help when any argument is passed\n", stdout);
    fputs("-----------------------------------------------------------\n\n", stdout);
}

void PrintNotInstalled(const char *subprg)
{
    fputs("\n-= ERROR =-\nUnable to locate Brindmoor for Windows!\n\n"
          "Either Brindmoor is not properly installed on your system, or\n"
          "your version is incompatible with this patch.\n"
          "Please install Brindmoor for Windows prior to executing this program.\n\n",
          stdout);
    printf("If Brindmoor for Windows is installed on your system, please copy all files\n"
           "from the %s directory into your \n"
           "Brindmoor directory to manually patch your installation.\n\n\n"
           "Press any key to quit...\n",
           subprg);
}

void PrintCannotPatch(const char *pszFileName)
{
    printf("\n-= ERROR =-\nUnable to locate %s\n"
           "Please re-install Brindmoor for Windows prior to running this program.\n\n"
           "Press any key to quit...\n",
           pszFileName);
}

void PrintNotAbsolute(const char *pszFileName)
{
    printf("\n-= ERROR =-\nThe Brindmoor directory %s is not a full path.\n"
           "Please re-install Brindmoor for Windows prior to running this program.\n\n"
           "Press any key to quit...\n",
           pszFileName);
}

void PrintOwnFolder(const char *pszFileName)
{
    printf("\n-= ERROR =-\nThis program lies in the Brindmoor directory %s\n"
           "The new module files beside it would be deleted before they could be copied,\n"
           "so nothing was changed. Please copy this program and the new module files\n"
           "into another folder and run it from there.\n\n"
           "Press any key to quit...\n",
           pszFileName);
}

/* True when both commands may run in the installation directory
 * pszFileName, whose short form lookup gave fResult and szShortFileName;
 * otherwise prints why not and returns false. */
bool PatchTargetUsable(const char *pszFileName, bool fResult, const char *szShortFileName,
                       const char *subprg)
{
    if (!fResult || !PatchPathsUsable(subprg, szShortFileName)) {
        PrintCannotPatch(pszFileName);
        return false;
    }
    /* Looked at once the directory was found, so that a text that names
     * nothing gets the error of a directory that cannot be located. */
    if (!IsAbsoluteFolder(pszFileName)) {
        PrintNotAbsolute(pszFileName);
        return false;
    }
    const FolderMatch match = CompareFolders(pszFileName, subprg);
    if (match == FOLDERS_SAME)
        PrintOwnFolder(pszFileName);
    else if (match == FOLDERS_UNRESOLVED) /* not known to differ: nothing runs */
        PrintCannotPatch(pszFileName);
    return match == FOLDERS_DIFFERENT;
}

/* Prints the command and hands it to the command interpreter named by
 * COMSPEC; its result is not looked at. */
void RunCommand(const char *sysstring)
{
    printf("%s", sysstring);
    fputs("\n", stdout);
    fflush(stdout);
    system(sysstring);
}

/* The folder of this program's own file, with its backslash. Left empty
 * when the path cannot be read whole or its folder does not fit; an empty
 * folder is refused before any command is built. */
void ReadProgramFolder(char *subprg, size_t subprgSize)
{
    char szModulePath[MAX_PATH];
    const DWORD length = GetModuleFileNameA(NULL, szModulePath, MAX_PATH);
    subprg[0] = '\0';
    if (length > 0 && length < MAX_PATH) {
        szModulePath[length] = '\0';
        ProgramFolder(subprg, subprgSize, szModulePath);
    }
}

} // namespace

int main(int argc, char **argv)
{
    char subprg[SYSDIR_TEXT_SIZE];
    ReadProgramFolder(subprg, sizeof subprg);

    fputs("\n", stdout);
    if (argc > 1) {
        PrintUsage();
        return 0;
    }

    RegRetriveSysDirs();
    const Location location = ChooseLocation(&sysdir);
    if (location.source == LOCATION_NONE) {
        PrintNotInstalled(subprg);
        WaitForKey();
        return 1;
    }

    char BRMRloc[SYSDIR_TEXT_SIZE];
    char newpth[SYSDIR_TEXT_SIZE];
    lstrcpynA(BRMRloc, location.value, sizeof BRMRloc);
    lstrcpynA(newpth, location.directory, sizeof newpth);
    ClearConsoleScreen();
    fputs(location.source == LOCATION_MAIN_EXE ? "\nBrindmoor registered installed location : "
                                               : "\nBrindmoor uninstall registered location : ",
          stdout);
    printf("%s\n", BRMRloc);
    printf("Brindmoor directory : %s\n\n", newpth);

    char pszFileName[sizeof newpth];
    char szShortFileName[SHORT_PATH_SIZE];
    lstrcpynA(pszFileName, newpth, sizeof pszFileName);
    const bool fResult = FindShortPath(pszFileName, szShortFileName, sizeof szShortFileName);
    if (!PatchTargetUsable(pszFileName, fResult, szShortFileName, subprg)) {
        WaitForKey();
        return 1;
    }

    char sysstring[PATCH_COMMAND_SIZE];
    if (BuildDeleteCommand(sysstring, sizeof sysstring, szShortFileName) == 0)
        RunCommand(sysstring);
    if (BuildCopyCommand(sysstring, sizeof sysstring, subprg, szShortFileName) == 0)
        RunCommand(sysstring);
    return 1;
}
