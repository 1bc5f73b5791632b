// TALVPTCH.EXE as a user runs it: in a console shared with the test, with
// the host suite's entries in the HKEY_LOCAL_MACHINE of the test prefix.
// Each test writes the entries it needs and removes all of them again.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "test_host.h"
#include "test_paths.h"

namespace {

using testhost::FolderEntries;
using testhost::PathIn;
using testhost::ProgramFolder;
using testhost::ReadConsoleScreen;
using testhost::ReadWholeFile;

const char kMainKey[] = "Software\\Brindmoor\\Brindmoor for Windows";
const char kVendorKey[] = "Software\\Brindmoor";
const char kUninstallKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Brindmoor";
const char kUninstallKey2[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Brindmor";

const char kPrompt[] = "Press any key to quit...\n";
const char kMarker[] = "Text already on the screen\n";

struct RegValue {
    const char *key;
    const char *name;
    DWORD type;
    std::string data;  // stored as given (for strings: with a terminator)
};

RegValue Text(const char *key, const char *name, const std::string &text)
{
    return {key, name, REG_SZ, text + '\0'};
}
RegValue MainExePath(const std::string &text) { return Text(kMainKey, "MainExePath", text); }
RegValue Uninstall(const std::string &text) { return Text(kUninstallKey, "UninstallString", text); }
RegValue Uninstall2(const std::string &text) { return Text(kUninstallKey2, "UninstallString", text); }

void RemoveEntries()
{
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, kMainKey);
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, kVendorKey);
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, kUninstallKey);
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, kUninstallKey2);
}

::testing::AssertionResult WriteEntries(const std::vector<RegValue> &values)
{
    for (const RegValue &value : values) {
        HKEY key;
        LONG status = RegCreateKeyExA(HKEY_LOCAL_MACHINE, value.key, 0, NULL, 0, KEY_SET_VALUE,
                                      NULL, &key, NULL);
        if (status == ERROR_SUCCESS) {
            status = RegSetValueExA(key, value.name, 0, value.type, (const BYTE *)value.data.data(),
                                    (DWORD)value.data.size());
            RegCloseKey(key);
        }
        if (status != ERROR_SUCCESS)
            return ::testing::AssertionFailure() << "writing " << value.key << "\\" << value.name
                                                 << " failed, error " << status;
    }
    return ::testing::AssertionSuccess();
}

// Wide enough that no line of the program wraps, high enough that nothing
// scrolls away.
::testing::AssertionResult WidenConsole()
{
    HANDLE screen = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0, NULL);
    const COORD size = {400, 200};
    const BOOL ok = SetConsoleScreenBufferSize(screen, size);
    const DWORD error = GetLastError();
    CloseHandle(screen);
    if (ok)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "SetConsoleScreenBufferSize failed, error " << error;
}

void WriteToConsole(const char *text)
{
    HANDLE screen = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0, NULL);
    DWORD written = 0;
    WriteConsoleA(screen, text, lstrlenA(text), &written, NULL);
    CloseHandle(screen);
}

std::string NotInstalledText(const std::string &programFolder)
{
    return "\n-= ERROR =-\nUnable to locate Brindmoor for Windows!\n\n"
           "Either Brindmoor is not properly installed on your system, or\n"
           "your version is incompatible with this patch.\n"
           "Please install Brindmoor for Windows prior to executing this program.\n\n"
           "If Brindmoor for Windows is installed on your system, please copy all files\n"
           "from the " + programFolder + " directory into your \n"
           "Brindmoor directory to manually patch your installation.\n\n\n" + kPrompt;
}

std::string CannotPatchText(const std::string &directory)
{
    return "\n-= ERROR =-\nUnable to locate " + directory +
           "\nPlease re-install Brindmoor for Windows prior to running this program.\n\n" + kPrompt;
}

std::string NotAbsoluteText(const std::string &directory)
{
    return "\n-= ERROR =-\nThe Brindmoor directory " + directory +
           " is not a full path.\nPlease re-install Brindmoor for Windows prior to running this "
           "program.\n\n" + kPrompt;
}

std::string OwnFolderText(const std::string &directory)
{
    return "\n-= ERROR =-\nThis program lies in the Brindmoor directory " + directory +
           "\nThe new module files beside it would be deleted before they could be copied,\n"
           "so nothing was changed. Please copy this program and the new module files\n"
           "into another folder and run it from there.\n\n" + kPrompt;
}

// The last line of a run that changed nothing, and why.
std::string Unchanged(const std::string &reason)
{
    return "Result: installation left unchanged: " + reason + ".\n";
}

const char kNotFound[] = "Brindmoor for Windows was not found";
const char kCannotLocate[] = "the Brindmoor directory cannot be located";
const char kNotFullPath[] = "the Brindmoor directory is not a full path";
const char kOwnFolder[] = "this program lies in the Brindmoor directory";

std::string LocationText(bool mainExe, const std::string &value, const std::string &directory)
{
    return std::string(mainExe ? "\nBrindmoor registered installed location : "
                               : "\nBrindmoor uninstall registered location : ") +
           value + "\nBrindmoor directory : " + directory + "\n\n";
}

const char kUsageText[] =
    "-= Usage =-\n"
    "Original Name - TALVPTCH.EXE.  May be renamed as needed.\n\n"
    "This program will replace the SMART info report from the Brindmoor directory.\n"
    "TALVPTCH.EXE displays this help when any argument is passed\n"
    "-----------------------------------------------------------\n\n";

// Printed text as the console screen shows it: no blanks at the ends of
// rows, no blank rows at the end.
std::string ScreenForm(const std::string &text)
{
    std::string screen;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string row = text.substr(start, end - start);
        row.erase(row.find_last_not_of(' ') + 1);
        screen += row + "\n";
        start = end + 1;
    }
    while (screen.size() >= 2 && screen.compare(screen.size() - 2, 2, "\n\n") == 0)
        screen.erase(screen.size() - 1);
    return screen;
}

// The text file a program writes through the C library, read as text.
std::string WithLineFeeds(const std::string &bytes)
{
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            text += bytes[i];
    }
    return text;
}

std::string ShortPath(const std::string &path)
{
    char shortPath[MAX_PATH] = "";
    GetShortPathNameA(path.c_str(), shortPath, sizeof shortPath);
    return shortPath;
}

// Names and contents of the files in a folder.
std::vector<std::string> Snapshot(const std::string &folder)
{
    std::vector<std::string> files;
    for (const std::string &name : FolderEntries(folder))
        files.push_back(name + "=" + ReadWholeFile(PathIn(folder, name.c_str())));
    return files;
}

// Removes the files of a folder, read-only ones too, and its empty folders.
void RemoveFilesIn(const std::string &folder)
{
    for (const std::string &name : FolderEntries(folder)) {
        const std::string path = PathIn(folder, name.c_str());
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (!DeleteFileA(path.c_str()))
            RemoveDirectoryA(path.c_str());
    }
}

class PatchProgram : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(testhost::UseSharedConsole());
        ASSERT_TRUE(WidenConsole());
    }

    void SetUp() override
    {
        RemoveEntries();
        testhost::ClearConsole();
        WriteToConsole(kMarker);
        // One short folder for every case (emptied first): the program's
        // folder is printed and must fit its 127 characters wherever the
        // tree was checked out, which a folder named after the case does not.
        PreparePatch("patch", &source_);
    }

    // The program with the new module files beside it, in the folder of
    // the test or one of the given name.
    static void PreparePatch(const char *name, ProgramFolder *out)
    {
        ASSERT_TRUE(testhost::PrepareProgramFolder(TALVPTCH_EXE, out, name));
        ASSERT_TRUE(testhost::WriteInto(out->folder, "TALVIDRA.EXE", "new module"));
        ASSERT_TRUE(testhost::WriteInto(out->folder, "talvidra.hlp", "new help"));
    }

    void TearDown() override { RemoveEntries(); }

    // An installation folder with the old module files and files of the
    // host suite, and nothing else; MAIN.EXE is the host suite's program.
    void PrepareInstallation(const std::string &folder)
    {
        ASSERT_TRUE(testhost::MakeFolder(folder));
        RemoveFilesIn(folder);
        ASSERT_TRUE(testhost::WriteInto(folder, "TALVIDRA.EXE", "old module"));
        ASSERT_TRUE(testhost::WriteInto(folder, "TALVIDRA.INI", "old settings"));
        ASSERT_TRUE(testhost::WriteInto(folder, "MAIN.EXE", "host suite"));
        ASSERT_TRUE(testhost::WriteInto(folder, "BRMRW32H.INI", "mark-up"));
        ASSERT_TRUE(testhost::WriteInto(folder, "notalvid.txt", "not a module file"));
    }

    testhost::Launch LaunchWith(const char *tail) const
    {
        testhost::Launch launch = testhost::LaunchOf(source_.program, tail);
        launch.shareConsole = true;
        return launch;
    }

    std::string SourceFolder() const { return source_.folder + "\\"; }

    // At an error end the program shows the prompt, keeps waiting without a
    // key, and ends with exit code 1 after one key, which it does not echo.
    static void ExpectKeyWaitThenEnd(testhost::Program &program, const std::string &screen)
    {
        ExpectKeyWaitThenEnd(program, screen, 1);
    }

    static void ExpectKeyWaitThenEnd(testhost::Program &program, const std::string &screen,
                                     DWORD exitCode)
    {
        ASSERT_TRUE(program.WaitUntil(
            [] { return ReadConsoleScreen().find(kPrompt) != std::string::npos; }, "the prompt"));
        HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, program.processId());
        ASSERT_NE(nullptr, process);
        EXPECT_EQ((DWORD)WAIT_TIMEOUT, WaitForSingleObject(process, 500))
            << "the program ended without a key";
        CloseHandle(process);
        ASSERT_TRUE(testhost::SendConsoleKey('q'));
        ASSERT_TRUE(program.WaitForExit());
        EXPECT_EQ(exitCode, program.exitCode());
        EXPECT_EQ(ScreenForm(screen), ReadConsoleScreen());
    }

    // Runs the program without a console, its output going into a file (so
    // a key wait returns at once); gives the output.
    std::string RunIntoFile(const char *tail, DWORD *exitCode) const
    {
        return RunIntoFile(source_, tail, exitCode);
    }

    static std::string RunIntoFile(const ProgramFolder &source, const char *tail, DWORD *exitCode)
    {
        return RunProgramIntoFile(source.program, source.folder, tail, exitCode);
    }

    // The launch of program in the current folder folder with the tail,
    // without a console, its output going into a file beside folder.
    static testhost::Launch IntoFile(const std::string &program, const std::string &folder,
                                     const std::string &tail)
    {
        testhost::Launch launch = testhost::LaunchOf(program, tail);
        launch.currentDir = folder;
        launch.outputFile = folder + "_output.txt";
        return launch;
    }

    // Runs program so; gives the output.
    static std::string RunProgramIntoFile(const std::string &program, const std::string &folder,
                                          const std::string &tail, DWORD *exitCode)
    {
        const testhost::Launch launch = IntoFile(program, folder, tail);
        const testhost::RunResult run = testhost::Run(launch);
        *exitCode = run.exitCode;
        return WithLineFeeds(ReadWholeFile(launch.outputFile));
    }

    ProgramFolder source_;
};

// ---- Registry states that name a directory (which does not exist) ----

struct StateCase {
    const char *name;
    std::vector<RegValue> values;
    bool mainExe;          // which location line is printed
    const char *value;     // the registry text printed
    const char *directory;
};

void PrintTo(const StateCase &c, std::ostream *out) { *out << c.name; }

class RegistryStates : public PatchProgram, public testing::WithParamInterface<StateCase> {};

TEST_P(RegistryStates, PrintsTheChosenLocationAndItsDirectory)
{
    const StateCase &c = GetParam();
    ASSERT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("C:\\DIAG"));
    ASSERT_TRUE(WriteEntries(c.values));
    testhost::Program program(LaunchWith(""));
    ASSERT_TRUE(program.Started());
    // The screen was cleared: the marker is gone.
    ExpectKeyWaitThenEnd(program, LocationText(c.mainExe, c.value, c.directory) +
                                      CannotPatchText(c.directory) + Unchanged(kCannotLocate));
}

const char kOneBlank[] = "C:\\WINDOWS\\UNINST.EXE C:\\DIAG\\UNINST.LOG";
const DWORD kNumber = 0x5C3A43;

INSTANTIATE_TEST_SUITE_P(
    Patch, RegistryStates,
    testing::Values(
        StateCase{"MainExePathOnly", {MainExePath("C:\\DIAG\\MAIN.EXE")}, true,
                  "C:\\DIAG\\MAIN.EXE", "C:\\DIAG"},
        StateCase{"MainExePathWithTrailingBackslash", {MainExePath("C:\\DIAG\\")}, true,
                  "C:\\DIAG\\", "C:\\DIAG"},
        StateCase{"MainExePathWinsOverUninstallValues",
                  {Uninstall("C:\\WINDOWS\\UNINST.EXE D:\\OTHER\\U.LOG"),
                   MainExePath("C:\\DIAG\\MAIN.EXE"), Uninstall2("E:\\OTHER\\UNINST.EXE")},
                  true, "C:\\DIAG\\MAIN.EXE", "C:\\DIAG"},
        StateCase{"UninstallValueWithOneBlank", {Uninstall(kOneBlank)}, false, kOneBlank, "C:\\DIAG"},
        StateCase{"UninstallValueWithoutBlank", {Uninstall("C:\\DIAG\\UNINST.EXE")}, false,
                  "C:\\DIAG\\UNINST.EXE", "C:\\DIAG"},
        StateCase{"UninstallValueWithTwoBlanks",
                  {Uninstall("C:\\WINDOWS\\UNINST.EXE -a C:\\DIAG\\X.LOG")}, false,
                  "C:\\WINDOWS\\UNINST.EXE -a C:\\DIAG\\X.LOG", "-a C:\\DIAG"},
        StateCase{"FirstUninstallValueEmpty",
                  {Uninstall(""), Uninstall2("C:\\DIAG\\UNINST.EXE")}, false,
                  "C:\\DIAG\\UNINST.EXE", "C:\\DIAG"},
        StateCase{"MainExePathWithoutBackslashIsPassedOver",
                  {MainExePath("MAIN.EXE"), Uninstall(kOneBlank)}, false, kOneBlank, "C:\\DIAG"},
        StateCase{"MainExePathNotAStringIsPassedOver",
                  {RegValue{kMainKey, "MainExePath", REG_DWORD,
                            std::string((const char *)&kNumber, sizeof kNumber)},
                   Uninstall(kOneBlank)},
                  false, kOneBlank, "C:\\DIAG"},
        StateCase{"MainExePathTooLongIsPassedOver",
                  {MainExePath("C:\\" + std::string(125, 'x')), Uninstall(kOneBlank)}, false,
                  kOneBlank, "C:\\DIAG"}),
    [](const testing::TestParamInfo<StateCase> &info) { return std::string(info.param.name); });

// ---- No usable registry location ----

struct NoLocationCase {
    const char *name;
    std::vector<RegValue> values;
};

void PrintTo(const NoLocationCase &c, std::ostream *out) { *out << c.name; }

class NoLocation : public PatchProgram, public testing::WithParamInterface<NoLocationCase> {};

TEST_P(NoLocation, BothErrorTextsBelowTheScreenThenAKeyAndExitCode1)
{
    ASSERT_TRUE(WriteEntries(GetParam().values));
    testhost::Program program(LaunchWith(""));
    ASSERT_TRUE(program.Started());
    // Not cleared: the error follows what the screen already showed.
    ExpectKeyWaitThenEnd(program, kMarker + std::string("\n") + NotInstalledText(SourceFolder()) +
                                      Unchanged(kNotFound));
}

INSTANTIATE_TEST_SUITE_P(
    Patch, NoLocation,
    testing::Values(NoLocationCase{"NothingAtAll", {}},
                    NoLocationCase{"EmptyValues", {MainExePath(""), Uninstall(""), Uninstall2("")}},
                    NoLocationCase{"ValuesWithoutBackslash",
                                   {MainExePath("MAIN.EXE"), Uninstall("UNINST.EXE"),
                                    Uninstall2("UNINST.EXE C:DIAG")}}),
    [](const testing::TestParamInfo<NoLocationCase> &info) { return std::string(info.param.name); });

// ---- A real patch ----

// Bytes that differ along the file, longer than the program's comparison
// steps, so a copy cut short or shifted anywhere shows.
std::string NewModuleBytes(size_t size = 100000)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = (char)((i * 7919u) >> 5);
    return bytes;
}

// The lines of a patch of the kit TALVIDRA.EXE and talvidra.hlp from the
// folder p (with its backslash) into the installation s (its short form,
// with its backslash), which holds an old TALVIDRA.EXE and no help file.
std::string PatchLines(const std::string &p, const std::string &s)
{
    return "Copying " + p + "TALVIDRA.EXE to " + s + "~TVPN.TALVIDRA.EXE\n"
           "Checked " + s + "~TVPN.TALVIDRA.EXE: the same as " + p + "TALVIDRA.EXE\n"
           "Copying " + p + "talvidra.hlp to " + s + "~TVPN.talvidra.hlp\n"
           "Checked " + s + "~TVPN.talvidra.hlp: the same as " + p + "talvidra.hlp\n"
           "Setting aside " + s + "TALVIDRA.EXE as " + s + "~TVPO.TALVIDRA.EXE\n"
           "Putting " + s + "~TVPN.TALVIDRA.EXE in place as " + s + "TALVIDRA.EXE\n"
           "Marking " + s + "talvidra.hlp as new with " + s + "~TVPM.talvidra.hlp\n"
           "Putting " + s + "~TVPN.talvidra.hlp in place as " + s + "talvidra.hlp\n"
           "Removing " + s + "~TVPO.TALVIDRA.EXE\n"
           "Removing " + s + "~TVPM.talvidra.hlp\n";
}

const char kPatchedLine[] = "Result: installation patched, 2 module files copied in.\n";

TEST_F(PatchProgram, ReplacesTheModuleFilesKeepsTheOthersAndSaysSo)
{
    const std::string install = source_.folder + "_install";
    PrepareInstallation(install);
    ASSERT_TRUE(testhost::WriteInto(source_.folder, "TALVIDRA.EXE", NewModuleBytes()));
    const std::vector<std::string> sourceBefore = Snapshot(source_.folder);
    const std::string value = PathIn(install, "MAIN.EXE");
    ASSERT_TRUE(WriteEntries({MainExePath(value)}));
    const std::string shortDir = ShortPath(install);
    ASSERT_FALSE(shortDir.empty());

    DWORD exitCode = 0;
    const std::string output = RunIntoFile("", &exitCode);
    EXPECT_EQ(0u, exitCode);

    // The user's TALVIDRA.INI, which the kit does not bring, is kept; no
    // file the patch worked with is left.
    const std::vector<std::string> expected = {
        "BRMRW32H.INI=mark-up", "MAIN.EXE=host suite", "TALVIDRA.EXE=" + NewModuleBytes(),
        "TALVIDRA.INI=old settings", "notalvid.txt=not a module file", "talvidra.hlp=new help"};
    EXPECT_EQ(expected, Snapshot(install));
    EXPECT_EQ(sourceBefore, Snapshot(source_.folder));

    // The kit's files in the order of their names, whatever the system's.
    const std::string s = shortDir + "\\";
    EXPECT_EQ("\n" + LocationText(true, value, install) + "Keeping " + s +
                  "TALVIDRA.INI: this patch brings no file of that name\n" +
                  PatchLines(SourceFolder(), s) + kPatchedLine,
              output);
}

TEST_F(PatchProgram, UninstallValueNamesTheInstallation)
{
    const std::string install = source_.folder + "_install";
    PrepareInstallation(install);
    const std::string value = "C:\\WINDOWS\\UNINST.EXE " + PathIn(install, "UNINST.LOG");
    ASSERT_TRUE(WriteEntries({Uninstall2(value)}));

    const testhost::RunResult run = testhost::Run(LaunchWith(""));
    ASSERT_TRUE(testhost::Finished(run));
    EXPECT_EQ(0u, run.exitCode);
    EXPECT_EQ(ReadWholeFile(PathIn(install, "TALVIDRA.EXE")), "new module");
    EXPECT_EQ(ReadWholeFile(PathIn(install, "TALVIDRA.INI")), "old settings");
    const std::string screen = ReadConsoleScreen();
    const std::string head = LocationText(false, value, install);
    EXPECT_EQ(head, screen.substr(0, head.size()));
    const std::string last = kPatchedLine;
    ASSERT_GE(screen.size(), last.size());
    EXPECT_EQ(last, screen.substr(screen.size() - last.size())) << screen;
}

// ---- A patch that cannot complete: the old set stays whole ----

// Where the fixture of tests/talvptch/CMakeLists.txt made its places.
std::string Places()
{
    return PathIn(TEST_WORK_DIR, "talvptch_places");
}

// text with every "%S" replaced by s.
std::string Filled(const std::string &text, const std::string &s)
{
    std::string filled;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "%S") == 0) {
            filled += s;
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

// Names of the files a patch works with in a folder, which no run may
// leave.
std::vector<std::string> WorkFilesIn(const std::string &folder)
{
    std::vector<std::string> names;
    for (const std::string &name : FolderEntries(folder)) {
        if (name.compare(0, 4, "~TVP") == 0)
            names.push_back(name);
    }
    return names;
}

// A patch on the fixture's disks: the installation's disk made full.
class PatchOnDisk : public PatchProgram {
protected:
    void TearDown() override
    {
        if (held_ != INVALID_HANDLE_VALUE)
            CloseHandle(held_);
        if (!filler_.empty()) {
            RemoveFilesIn(filler_);
            RemoveDirectoryA(filler_.c_str());
        }
        PatchProgram::TearDown();
    }

    // Leaves the disk with exactly leave bytes free to this user, taking
    // the rest in a file of its own.
    void TakeTheRoom(const std::string &disk, unsigned long long leave)
    {
        filler_ = PathIn(disk, "filler");
        ASSERT_TRUE(testhost::MakeFolder(filler_));
        ULARGE_INTEGER available, total, totalFree;
        ASSERT_TRUE(GetDiskFreeSpaceExA((disk + "\\").c_str(), &available, &total, &totalFree));
        ASSERT_GT(available.QuadPart, leave + 4096);
        ASSERT_TRUE(testhost::WriteInto(filler_, "bytes",
                                        std::string((size_t)(available.QuadPart - leave), 'f')));
        ASSERT_TRUE(GetDiskFreeSpaceExA((disk + "\\").c_str(), &available, &total, &totalFree));
        ASSERT_EQ(leave, available.QuadPart) << "the filler did not leave the room asked for";
    }

    // Takes every file entry of the disk but one: the free-space check sees
    // room, the first new file gets the last entry, the next one meets a
    // full disk.
    void TakeTheEntries(const std::string &disk)
    {
        filler_ = PathIn(disk, "filler");
        ASSERT_TRUE(testhost::MakeFolder(filler_));
        int made = 0;
        for (; made < 1000; ++made) {
            const std::string path = PathIn(filler_, std::to_string(made).c_str());
            HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, NULL);
            if (file == INVALID_HANDLE_VALUE)
                break;
            CloseHandle(file);
        }
        ASSERT_GT(made, 0);
        ASSERT_LT(made, 1000) << "the disk's file entries did not run out";
        ASSERT_TRUE(DeleteFileA(PathIn(filler_, std::to_string(made - 1).c_str()).c_str()));
    }

    HANDLE held_ = INVALID_HANDLE_VALUE;
    std::string filler_;
};

enum class Fault {
    SourcesMissing,     // the kit's folder holds none of the module's files
    ModuleMissing,      // the kit lacks TALVIDRA.EXE, but brings the others
    HeldOpen,           // an installed module file is held open without sharing
    ReadOnlyFile,       // an installed module file the kit replaces is read-only
    ReadOnlyFolder,     // the installation lies on a disk mounted read-only
    NoRoom,             // one cluster too few free for the new files beside the old
    DiskFullInCopy,     // room by the byte count, but the disk's entries run out
    KitCaseTwins,       // the kit holds TALVIDRA.EXE and talvidra.exe
    InstalledCaseTwins, // so does the installation
    FolderLikeKitFile,  // the installation holds a folder talvidra.hlp
    KitOf33Files,       // one module file more than a patch handles, in the kit
    InstallationOf33,   // the same in the installation
    LinkAsOldFile,      // a hard link ~TVPO.TALVIDRA.EXE to a file elsewhere
    FolderAsNewCopy,    // a folder ~TVPN.TALVIDRA.EXE
    ProbeNameWithBytes  // a file ~TVPP000.TMP that holds bytes
};

struct FaultCase {
    const char *name;
    Fault fault;
    DWORD exitCode;
    const char *lastLine; // %S: the installation's short form
};

void PrintTo(const FaultCase &c, std::ostream *out) { *out << c.name; }

class PatchFault : public PatchOnDisk, public testing::WithParamInterface<FaultCase> {
protected:
    // The installation of the case: on one of the fixture's disks or in one
    // of its folders, or beside the kit. Empty, with the test skipped, where
    // the disk was not mounted.
    std::string InstallationFor(Fault fault)
    {
        if (fault == Fault::ReadOnlyFolder || fault == Fault::NoRoom || fault == Fault::DiskFullInCopy) {
            const std::string disk = PathIn(Places(), fault == Fault::ReadOnlyFolder ? "readonly" : "full");
            if (!testhost::FileExists(PathIn(disk, "MOUNTED")))
                return std::string();
            const std::string install = PathIn(disk, "inst");
            if (fault != Fault::ReadOnlyFolder)
                PrepareInstallation(install);
            return install;
        }
        if (fault == Fault::InstalledCaseTwins)
            return PathIn(Places(), "twininst");
        const std::string install = source_.folder + "_install";
        PrepareInstallation(install);
        return install;
    }

    // The kit of the case: the test's, or the fixture's kit of case twins
    // with the program copied in.
    ProgramFolder KitFor(Fault fault)
    {
        if (fault != Fault::KitCaseTwins)
            return source_;
        ProgramFolder twins = {PathIn(Places(), "twinkit"), ""};
        twins.program = PathIn(twins.folder, "TALVPTCH.EXE");
        EXPECT_TRUE(testhost::CopyInto(twins.folder, TALVPTCH_EXE, "TALVPTCH.EXE"));
        return twins;
    }

    // One module file more than a patch handles, beside the two there.
    static void AddModuleFiles(const std::string &folder)
    {
        for (int i = 0; i < 31; ++i) {
            const std::string name = "talvid" + std::to_string(i) + ".dat";
            ASSERT_TRUE(testhost::WriteInto(folder, name.c_str(), "more"));
        }
    }
};

TEST_P(PatchFault, TheOldFilesStayWholeAndTheLastLineSaysWhy)
{
    const FaultCase &c = GetParam();
    const std::string install = InstallationFor(c.fault);
    if (HasFatalFailure())
        return;
    if (install.empty())
        GTEST_SKIP() << "the test disk was not mounted (patch_places.sh needs tmpfs mounts)";
    const ProgramFolder kit = KitFor(c.fault);
    const std::string elsewhere = source_.folder + "_elsewhere";
    ASSERT_TRUE(testhost::MakeFolder(elsewhere));
    RemoveFilesIn(elsewhere);
    switch (c.fault) {
    case Fault::SourcesMissing:
        ASSERT_TRUE(DeleteFileA(PathIn(source_.folder, "TALVIDRA.EXE").c_str()));
        ASSERT_TRUE(DeleteFileA(PathIn(source_.folder, "talvidra.hlp").c_str()));
        break;
    case Fault::ModuleMissing:
        ASSERT_TRUE(DeleteFileA(PathIn(source_.folder, "TALVIDRA.EXE").c_str()));
        break;
    case Fault::HeldOpen:
        held_ = CreateFileA(PathIn(install, "TALVIDRA.EXE").c_str(), GENERIC_READ, 0, NULL,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
        ASSERT_NE(INVALID_HANDLE_VALUE, held_);
        break;
    case Fault::ReadOnlyFile:
        ASSERT_TRUE(SetFileAttributesA(PathIn(install, "TALVIDRA.EXE").c_str(),
                                       FILE_ATTRIBUTE_READONLY));
        break;
    case Fault::ReadOnlyFolder:
    case Fault::KitCaseTwins:
    case Fault::InstalledCaseTwins:
        break;
    case Fault::NoRoom:
        TakeTheRoom(PathIn(Places(), "full"), 4096);
        break;
    case Fault::DiskFullInCopy:
        TakeTheEntries(PathIn(Places(), "full"));
        break;
    case Fault::FolderLikeKitFile:
        ASSERT_TRUE(testhost::MakeFolder(PathIn(install, "talvidra.hlp")));
        break;
    case Fault::KitOf33Files:
        AddModuleFiles(source_.folder);
        break;
    case Fault::InstallationOf33:
        AddModuleFiles(install);
        break;
    case Fault::LinkAsOldFile:
        ASSERT_TRUE(testhost::WriteInto(elsewhere, "other.dat", "a file elsewhere"));
        ASSERT_TRUE(CreateHardLinkA(PathIn(install, "~TVPO.TALVIDRA.EXE").c_str(),
                                    PathIn(elsewhere, "other.dat").c_str(), NULL));
        break;
    case Fault::FolderAsNewCopy:
        ASSERT_TRUE(testhost::MakeFolder(PathIn(install, "~TVPN.TALVIDRA.EXE")));
        break;
    case Fault::ProbeNameWithBytes:
        ASSERT_TRUE(testhost::WriteInto(install, "~TVPP000.TMP", "the user's bytes"));
        break;
    }
    if (HasFatalFailure())
        return;
    const std::vector<std::string> installBefore = Snapshot(install);
    const std::vector<std::string> kitBefore = Snapshot(kit.folder);
    const std::vector<std::string> elsewhereBefore = Snapshot(elsewhere);
    ASSERT_TRUE(WriteEntries({MainExePath(PathIn(install, "MAIN.EXE"))}));

    DWORD exitCode = 0;
    const std::string output = RunIntoFile(kit, "", &exitCode);
    EXPECT_EQ(c.exitCode, exitCode) << output;
    EXPECT_EQ(installBefore, Snapshot(install)) << output;
    EXPECT_EQ(kitBefore, Snapshot(kit.folder)) << output;
    EXPECT_EQ(elsewhereBefore, Snapshot(elsewhere)) << output;
    const size_t lastStart = output.rfind('\n', output.size() >= 2 ? output.size() - 2 : 0);
    EXPECT_EQ(Filled(c.lastLine, ShortPath(install)),
              output.substr(lastStart == std::string::npos ? 0 : lastStart + 1))
        << output;
    if (c.fault == Fault::ReadOnlyFile) {
        EXPECT_NE(0u, GetFileAttributesA(PathIn(install, "TALVIDRA.EXE").c_str()) &
                          FILE_ATTRIBUTE_READONLY);
        SetFileAttributesA(PathIn(install, "TALVIDRA.EXE").c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    if (c.fault == Fault::KitCaseTwins)
        DeleteFileA(kit.program.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Patch, PatchFault,
    testing::Values(
        FaultCase{"SourcesMissing", Fault::SourcesMissing, 1,
                  "Result: installation left unchanged: the new module files are missing.\n"},
        FaultCase{"ModuleMissing", Fault::ModuleMissing, 1,
                  "Result: installation left unchanged: the new module files are missing.\n"},
        FaultCase{"HeldOpen", Fault::HeldOpen, 1,
                  "Result: installation left unchanged: a module file is in use.\n"},
        FaultCase{"ReadOnlyInstalledFile", Fault::ReadOnlyFile, 1,
                  "Result: installation left unchanged: a module file is read-only.\n"},
        FaultCase{"ReadOnlyFolder", Fault::ReadOnlyFolder, 1,
                  "Result: installation left unchanged: the Brindmoor directory cannot be written "
                  "to.\n"},
        FaultCase{"NoRoom", Fault::NoRoom, 1,
                  "Result: installation left unchanged: not enough room.\n"},
        FaultCase{"DiskFullDuringTheCopy", Fault::DiskFullInCopy, 2,
                  "Result: the patch failed and the old files were put back: installation "
                  "unchanged.\n"},
        FaultCase{"KitFilesDifferOnlyInCase", Fault::KitCaseTwins, 1,
                  "Result: installation left unchanged: two new module files differ only in "
                  "letter case.\n"},
        FaultCase{"InstalledFilesDifferOnlyInCase", Fault::InstalledCaseTwins, 1,
                  "Result: installation left unchanged: two module files in the Brindmoor "
                  "directory differ only in letter case.\n"},
        FaultCase{"FolderNamedLikeAKitFile", Fault::FolderLikeKitFile, 1,
                  "Result: installation left unchanged: a folder has the name of a new module "
                  "file.\n"},
        FaultCase{"KitOf33Files", Fault::KitOf33Files, 1,
                  "Result: installation left unchanged: the kit holds more than 32 module "
                  "files.\n"},
        FaultCase{"InstallationOf33Files", Fault::InstallationOf33, 1,
                  "Result: installation left unchanged: the Brindmoor directory holds more than "
                  "32 module files.\n"},
        FaultCase{"HardLinkNamedLikeAnOldFile", Fault::LinkAsOldFile, 1,
                  "Result: installation left unchanged: a file there has a name this program "
                  "works with; left in %S: ~TVPO.TALVIDRA.EXE.\n"},
        FaultCase{"FolderNamedLikeANewCopy", Fault::FolderAsNewCopy, 1,
                  "Result: installation left unchanged: a file there has a name this program "
                  "works with; left in %S: ~TVPN.TALVIDRA.EXE.\n"},
        FaultCase{"ProbeNameWithBytes", Fault::ProbeNameWithBytes, 1,
                  "Result: installation left unchanged: a file there has a name this program "
                  "works with; left in %S: ~TVPP000.TMP.\n"}),
    [](const testing::TestParamInfo<FaultCase> &info) { return std::string(info.param.name); });

// The messages of the checks that name the cause, byte for byte.
TEST_F(PatchProgram, MessagesOfTheChecksNameTheirCause)
{
    const std::string install = source_.folder + "_install";
    PrepareInstallation(install);
    ASSERT_TRUE(WriteEntries({MainExePath(PathIn(install, "MAIN.EXE"))}));
    const std::string p = SourceFolder();
    const std::string s = ShortPath(install) + "\\";
    const std::string head = "\n" + LocationText(true, PathIn(install, "MAIN.EXE"), install);
    DWORD exitCode = 0;

    ASSERT_TRUE(SetFileAttributesA(PathIn(install, "TALVIDRA.EXE").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(head + "\n-= ERROR =-\nThe module file " + s +
                  "TALVIDRA.EXE cannot be replaced: it is read-only.\n"
                  "Nothing was changed. Please clear its read-only attribute, and run this program\n"
                  "again.\n\n" + kPrompt + Unchanged("a module file is read-only"),
              RunIntoFile("", &exitCode));
    ASSERT_TRUE(SetFileAttributesA(PathIn(install, "TALVIDRA.EXE").c_str(), FILE_ATTRIBUTE_NORMAL));

    ASSERT_TRUE(testhost::MakeFolder(PathIn(install, "talvidra.hlp")));
    EXPECT_EQ(head + "\n-= ERROR =-\nThe new module file " + p + "talvidra.hlp cannot be copied in:\n" +
                  s + "talvidra.hlp is a folder.\n"
                  "Nothing was changed. Please rename or remove it, and run this program again.\n\n" +
                  kPrompt + Unchanged("a folder has the name of a new module file"),
              RunIntoFile("", &exitCode));
    ASSERT_TRUE(RemoveDirectoryA(PathIn(install, "talvidra.hlp").c_str()));

    for (int i = 0; i < 31; ++i)
        ASSERT_TRUE(testhost::WriteInto(source_.folder, ("talvid" + std::to_string(i)).c_str(), ""));
    EXPECT_EQ(head + "\n-= ERROR =-\n" + p + " holds more than 32 module files, the most one patch "
                  "handles.\nNothing was changed.\n\n" + kPrompt +
                  Unchanged("the kit holds more than 32 module files"),
              RunIntoFile("", &exitCode));
    RemoveFilesIn(source_.folder);
    ASSERT_TRUE(testhost::CopyInto(source_.folder, TALVPTCH_EXE, "TALVPTCH.EXE"));
    ASSERT_TRUE(testhost::WriteInto(source_.folder, "TALVIDRA.EXE", "new module"));

    ASSERT_TRUE(testhost::MakeFolder(PathIn(install, "~TVPN.TALVIDRA.EXE")));
    EXPECT_EQ(head + "\n-= ERROR =-\nThe Brindmoor directory " + ShortPath(install) +
                  " holds ~TVPN.TALVIDRA.EXE, named like a file\nthis program works with, but not "
                  "one it made (a folder, a link, or a file of\nanother owner).\n"
                  "Nothing was changed. Please remove it, and run this program again.\n\n" +
                  kPrompt +
                  "Result: installation left unchanged: a file there has a name this program works "
                  "with; left in " + ShortPath(install) + ": ~TVPN.TALVIDRA.EXE.\n",
              RunIntoFile("", &exitCode));
    EXPECT_EQ(1u, exitCode);
}

// A disk whose free space is exactly the room the kit's files take, each
// rounded up to whole clusters, is not refused: the patch fits.
TEST_F(PatchOnDisk, ADiskWithExactlyTheRoomTheKitNeedsIsPatched)
{
    const std::string disk = PathIn(Places(), "full");
    if (!testhost::FileExists(PathIn(disk, "MOUNTED")))
        GTEST_SKIP() << "the test disk was not mounted (patch_places.sh needs tmpfs mounts)";
    const std::string install = PathIn(disk, "inst");
    PrepareInstallation(install);
    // The cluster the program counts: the one of the drive's root.
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, clusters = 0;
    ASSERT_TRUE(GetDiskFreeSpaceA(install.substr(0, 3).c_str(), &sectorsPerCluster, &bytesPerSector,
                                  &freeClusters, &clusters));
    const unsigned long long cluster = (unsigned long long)sectorsPerCluster * bytesPerSector;
    ASSERT_GT(cluster, 10u);
    // "new module" and "new help": one cluster each.
    TakeTheRoom(disk, 2 * cluster);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(WriteEntries({MainExePath(PathIn(install, "MAIN.EXE"))}));

    DWORD exitCode = 0;
    const std::string output = RunIntoFile("", &exitCode);
    EXPECT_EQ(0u, exitCode) << output;
    EXPECT_EQ("new module", ReadWholeFile(PathIn(install, "TALVIDRA.EXE")));
    EXPECT_EQ("new help", ReadWholeFile(PathIn(install, "talvidra.hlp")));
    EXPECT_EQ(std::vector<std::string>(), WorkFilesIn(install));
    const std::string last = kPatchedLine;
    ASSERT_GE(output.size(), last.size());
    EXPECT_EQ(last, output.substr(output.size() - last.size())) << output;
}

// ---- A patch stopped at any moment: a later run clears up ----

const char kUndoLine[] =
    "An earlier patch was stopped before its new files were all in place: putting the old files "
    "back.\n";
const char kFinishLine[] = "An earlier run of this program was stopped: removing the files it left.\n";

// The installation as PrepareInstallation leaves it, and as the kit of
// PreparePatch patches it.
const std::vector<std::string> kOldSet = {"BRMRW32H.INI=mark-up", "MAIN.EXE=host suite",
                                          "TALVIDRA.EXE=old module", "TALVIDRA.INI=old settings",
                                          "notalvid.txt=not a module file"};
const std::vector<std::string> kNewSet = {"BRMRW32H.INI=mark-up", "MAIN.EXE=host suite",
                                          "TALVIDRA.EXE=new module", "TALVIDRA.INI=old settings",
                                          "notalvid.txt=not a module file", "talvidra.hlp=new help"};

class StoppedPatch : public PatchProgram {
protected:
    // Runs the patch of the kit into install and stops it after steps of
    // its steps, as a kill does (tests/talvptch/patch_stopper.cpp); gives
    // the stopper's exit code.
    DWORD StopPatchAfter(const std::string &install, int steps)
    {
        // A backslash doubled before the closing quote stands for one.
        const std::string tail = "\"" + SourceFolder() + "\\\" \"" + install + "\" " +
                                 std::to_string(steps);
        DWORD exitCode = 0;
        RunProgramIntoFile(PATCH_STOPPER_EXE, source_.folder, tail, &exitCode);
        return exitCode;
    }

    // The kit without its module files: the run after the stopped one
    // clears up, then refuses.
    void EmptyTheKit()
    {
        ASSERT_TRUE(DeleteFileA(PathIn(source_.folder, "TALVIDRA.EXE").c_str()));
        ASSERT_TRUE(DeleteFileA(PathIn(source_.folder, "talvidra.hlp").c_str()));
    }

    // What the run after prints from the location lines on, up to its
    // refusal for the empty kit.
    std::string ClearingUpAndRefusal(const std::string &install, const std::string &lines)
    {
        return "\n" + LocationText(true, PathIn(install, "MAIN.EXE"), install) + lines +
               "\n-= ERROR =-\nThe new module file " + SourceFolder() +
               "TALVIDRA.EXE cannot be read: not found (error 2).\n"
               "Nothing was changed. Please run this program from the folder that holds\n"
               "all the new module files.\n\n" + kPrompt +
               Unchanged("the new module files are missing");
    }
};

enum class SetAfter { Old, New, Between };

struct StopCase {
    const char *name;
    int steps;                   // of 10: copy and check each file, set aside (or mark) and
                                 // put in place each, remove each old file or mark
    SetAfter afterStop;          // the installation as the stop left it
    const char *lines;           // the next run's lines of clearing up; %S: the short form
    SetAfter afterNextRun;
};

void PrintTo(const StopCase &c, std::ostream *out) { *out << c.name; }

class StoppedAt : public StoppedPatch, public testing::WithParamInterface<StopCase> {};

TEST_P(StoppedAt, TheNextRunLeavesAWholeSetAndNoFileOfTheStoppedOne)
{
    const StopCase &c = GetParam();
    const std::string install = source_.folder + "_install";
    PrepareInstallation(install);
    ASSERT_TRUE(WriteEntries({MainExePath(PathIn(install, "MAIN.EXE"))}));
    const std::string s = ShortPath(install) + "\\";

    EXPECT_EQ(c.steps < 10 ? 99u : 0u, StopPatchAfter(ShortPath(install), c.steps));
    if (c.afterStop != SetAfter::Between) {
        std::vector<std::string> modules;
        for (const std::string &file : Snapshot(install)) {
            if (file.compare(0, 4, "~TVP") != 0)
                modules.push_back(file);
        }
        EXPECT_EQ(c.afterStop == SetAfter::Old ? kOldSet : kNewSet, modules);
    }

    EmptyTheKit();
    DWORD exitCode = 0;
    const std::string output = RunIntoFile("", &exitCode);
    EXPECT_EQ(1u, exitCode);
    EXPECT_EQ(ClearingUpAndRefusal(install, Filled(c.lines, s)), output);
    EXPECT_EQ(c.afterNextRun == SetAfter::Old ? kOldSet : kNewSet, Snapshot(install));
}

#define UNDO "An earlier patch was stopped before its new files were all in place: putting the " \
             "old files back.\n"
#define FINISH "An earlier run of this program was stopped: removing the files it left.\n"
#define PUT_BACK "Removing %STALVIDRA.EXE\nPutting back %S~TVPO.TALVIDRA.EXE as %STALVIDRA.EXE\n"

INSTANTIATE_TEST_SUITE_P(
    Patch, StoppedAt,
    testing::Values(
        StopCase{"BeforeAnything", 0, SetAfter::Old, "", SetAfter::Old},
        StopCase{"ModuleCopied", 1, SetAfter::Old, UNDO "Removing %S~TVPN.TALVIDRA.EXE\n",
                 SetAfter::Old},
        StopCase{"ModuleChecked", 2, SetAfter::Old, UNDO "Removing %S~TVPN.TALVIDRA.EXE\n",
                 SetAfter::Old},
        StopCase{"HelpCopied", 3, SetAfter::Old,
                 UNDO "Removing %S~TVPN.TALVIDRA.EXE\nRemoving %S~TVPN.talvidra.hlp\n",
                 SetAfter::Old},
        StopCase{"EveryCopyChecked", 4, SetAfter::Old,
                 UNDO "Removing %S~TVPN.TALVIDRA.EXE\nRemoving %S~TVPN.talvidra.hlp\n",
                 SetAfter::Old},
        StopCase{"OldModuleSetAside", 5, SetAfter::Between,
                 UNDO "Putting back %S~TVPO.TALVIDRA.EXE as %STALVIDRA.EXE\n"
                      "Removing %S~TVPN.TALVIDRA.EXE\nRemoving %S~TVPN.talvidra.hlp\n",
                 SetAfter::Old},
        StopCase{"NewModuleInPlace", 6, SetAfter::Between,
                 UNDO PUT_BACK "Removing %S~TVPN.talvidra.hlp\n", SetAfter::Old},
        StopCase{"HelpMarkedAsNew", 7, SetAfter::Between,
                 UNDO PUT_BACK "Removing %S~TVPM.talvidra.hlp\nRemoving %S~TVPN.talvidra.hlp\n",
                 SetAfter::Old},
        StopCase{"EveryNewFileInPlace", 8, SetAfter::New,
                 FINISH "Removing %S~TVPO.TALVIDRA.EXE\nRemoving %S~TVPM.talvidra.hlp\n",
                 SetAfter::New},
        StopCase{"OldModuleRemoved", 9, SetAfter::New, FINISH "Removing %S~TVPM.talvidra.hlp\n",
                 SetAfter::New},
        StopCase{"Done", 10, SetAfter::New, "", SetAfter::New}),
    [](const testing::TestParamInfo<StopCase> &info) { return std::string(info.param.name); });

#undef UNDO
#undef FINISH
#undef PUT_BACK

// The new module, put in place by the stopped patch, is held open when the
// next run puts the old one back: that run says where the old file is, ends
// with 3 and leaves the new copies, so the run after it goes on putting back.
TEST_F(StoppedPatch, APutBackThatFailsIsTakenUpByTheRunAfter)
{
    const std::string install = source_.folder + "_install";
    PrepareInstallation(install);
    ASSERT_TRUE(WriteEntries({MainExePath(PathIn(install, "MAIN.EXE"))}));
    const std::string s = ShortPath(install) + "\\";
    ASSERT_EQ(99u, StopPatchAfter(ShortPath(install), 6));
    EmptyTheKit();

    HANDLE held = CreateFileA(PathIn(install, "TALVIDRA.EXE").c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    DWORD exitCode = 0;
    const std::string output = RunIntoFile("", &exitCode);
    CloseHandle(held);
    EXPECT_EQ(3u, exitCode);
    EXPECT_EQ("\n" + LocationText(true, PathIn(install, "MAIN.EXE"), install) + kUndoLine +
                  Filled("Removing %STALVIDRA.EXE\n"
                         "-= ERROR =- Removing %STALVIDRA.EXE failed: in use by another program "
                         "(error 32).\n"
                         "The old file %STALVIDRA.EXE is now %S~TVPO.TALVIDRA.EXE\n"
                         "\n" + std::string(kPrompt) +
                         "Result: what an earlier patch that was stopped left could not all be "
                         "cleared up: see the lines above; left in ",
                         s) +
                  ShortPath(install) + ": ~TVPN.talvidra.hlp, ~TVPO.TALVIDRA.EXE.\n",
              output);
    EXPECT_EQ("new module", ReadWholeFile(PathIn(install, "TALVIDRA.EXE")));

    EXPECT_EQ(ClearingUpAndRefusal(
                  install, kUndoLine + Filled("Removing %STALVIDRA.EXE\nPutting back "
                                              "%S~TVPO.TALVIDRA.EXE as %STALVIDRA.EXE\n"
                                              "Removing %S~TVPN.talvidra.hlp\n",
                                              s)),
              RunIntoFile("", &exitCode));
    EXPECT_EQ(1u, exitCode);
    EXPECT_EQ(kOldSet, Snapshot(install));
}

// Empty probe files that a run stopped between making and removing them
// are removed first, from the installation and from the program's folder.
TEST_F(PatchProgram, ProbesOfAStoppedRunAreRemovedBeforeThePatch)
{
    const std::string install = source_.folder + "_install";
    PrepareInstallation(install);
    ASSERT_TRUE(testhost::WriteInto(install, "~TVPP123.TMP", ""));
    ASSERT_TRUE(testhost::WriteInto(source_.folder, "~TVPP123.TMP", ""));
    const std::string value = PathIn(install, "MAIN.EXE");
    ASSERT_TRUE(WriteEntries({MainExePath(value)}));
    const std::string s = ShortPath(install) + "\\";

    DWORD exitCode = 0;
    const std::string output = RunIntoFile("", &exitCode);
    EXPECT_EQ(0u, exitCode);
    EXPECT_EQ("\n" + LocationText(true, value, install) + kFinishLine + "Removing " +
                  SourceFolder() + "~TVPP123.TMP\n" + kFinishLine + "Removing " + s +
                  "~TVPP123.TMP\nKeeping " + s +
                  "TALVIDRA.INI: this patch brings no file of that name\n" +
                  PatchLines(SourceFolder(), s) + kPatchedLine,
              output);
    EXPECT_EQ(kNewSet, Snapshot(install));
    EXPECT_EQ(std::vector<std::string>(), WorkFilesIn(source_.folder));
}

// ---- A patch killed from outside while it copies ----

// A file's bytes, or for a long one its size and a hash of its bytes.
std::string Summary(const std::string &bytes)
{
    if (bytes.size() <= 64)
        return bytes;
    unsigned long long hash = 14695981039346656037ull;
    for (unsigned char c : bytes)
        hash = (hash ^ c) * 1099511628211ull;
    return std::to_string(bytes.size()) + " bytes #" + std::to_string(hash);
}

std::vector<std::string> Summaries(const std::string &folder)
{
    std::vector<std::string> files;
    for (const std::string &name : FolderEntries(folder))
        files.push_back(name + "=" + Summary(ReadWholeFile(PathIn(folder, name.c_str()))));
    return files;
}

struct KillCase {
    const char *name;
    size_t size;    // of the kit's TALVIDRA.EXE
    unsigned share; // of it copied when the kill is sent, in percent
    // The kill must come during the copy: long enough a copy that the rest
    // of it outlasts the kill by far. Otherwise it comes wherever it lands
    // (a short copy may be over before the copy is seen).
    bool inTheCopy;
};

void PrintTo(const KillCase &c, std::ostream *out) { *out << c.name; }

class KilledPatch : public PatchProgram, public testing::WithParamInterface<KillCase> {};

TEST_P(KilledPatch, TheOldSetStaysWholeAndTheNextRunPatches)
{
    const KillCase &c = GetParam();
    const std::string install = source_.folder + "_install";
    PrepareInstallation(install);
    const std::string module = NewModuleBytes(c.size);
    ASSERT_TRUE(testhost::WriteInto(source_.folder, "TALVIDRA.EXE", module));
    const std::vector<std::string> kitBefore = Summaries(source_.folder);
    const std::string value = PathIn(install, "MAIN.EXE");
    ASSERT_TRUE(WriteEntries({MainExePath(value)}));
    const std::string s = ShortPath(install) + "\\";
    const std::string copy = s + "~TVPN.TALVIDRA.EXE";

    // The kill is sent once the new copy has the share of its bytes.
    const unsigned long long due = (unsigned long long)c.size * c.share / 100;
    unsigned long long seen = 0;
    {
        testhost::Program run(IntoFile(source_.program, source_.folder, ""));
        ASSERT_TRUE(run.Started());
        while (run.running()) {
            WIN32_FILE_ATTRIBUTE_DATA data;
            if (GetFileAttributesExA(copy.c_str(), GetFileExInfoStandard, &data)) {
                seen = ((unsigned long long)data.nFileSizeHigh << 32) | data.nFileSizeLow;
                if (seen >= due && seen > 0)
                    break;
            }
        }
    } // killed here, when it still runs
    // A kill during the copy: the old set whole, beside a cut copy.
    if (c.inTheCopy) {
        ASSERT_GT(seen, 0u);
        ASSERT_LT(seen, (unsigned long long)c.size) << "the copy ended before the kill was sent";
        std::vector<std::string> modules;
        for (const std::string &file : Summaries(install)) {
            if (file.compare(0, 4, "~TVP") != 0)
                modules.push_back(file);
        }
        EXPECT_EQ(kOldSet, modules);
        EXPECT_EQ(std::vector<std::string>{"~TVPN.TALVIDRA.EXE"}, WorkFilesIn(install));
    }
    EXPECT_EQ(kitBefore, Summaries(source_.folder));

    DWORD exitCode = 0;
    const std::string output = RunIntoFile("", &exitCode);
    EXPECT_EQ(0u, exitCode) << output;
    if (c.inTheCopy) {
        const std::string head = "\n" + LocationText(true, value, install) + kUndoLine +
                                 "Removing " + copy + "\n";
        EXPECT_EQ(head, output.substr(0, head.size())) << output;
    }
    const std::string last = kPatchedLine;
    ASSERT_GE(output.size(), last.size());
    EXPECT_EQ(last, output.substr(output.size() - last.size())) << output;
    std::vector<std::string> newSet = kNewSet;
    newSet[2] = "TALVIDRA.EXE=" + Summary(module);
    EXPECT_EQ(newSet, Summaries(install));
}

INSTANTIATE_TEST_SUITE_P(
    Patch, KilledPatch,
    testing::Values(KillCase{"FiveMegabytesAtTheStart", 5u << 20, 1, false},
                    KillCase{"FiveMegabytesHalfCopied", 5u << 20, 50, false},
                    KillCase{"FiveMegabytesNearlyCopied", 5u << 20, 90, false},
                    KillCase{"HundredMegabytesAtTheStart", 100u << 20, 1, true},
                    KillCase{"HundredMegabytesAQuarterCopied", 100u << 20, 25, true},
                    KillCase{"HundredMegabytesHalfCopied", 100u << 20, 50, true},
                    KillCase{"HundredMegabytesCopied", 100u << 20, 100, false}),
    [](const testing::TestParamInfo<KillCase> &info) { return std::string(info.param.name); });

// ---- A percent sign in a path: no command runs ----

TEST_F(PatchProgram, PercentSignInTheInstallationDirectoryRunsNoCommand)
{
    // Below a short folder name, so that the value fits the registry text
    // whatever the length of the work folder.
    const std::string top = PathIn(TEST_WORK_DIR, "Pct");
    const std::string install = top + "\\100%\\DIAG";
    ASSERT_TRUE(testhost::MakeFolder(top));
    ASSERT_TRUE(testhost::MakeFolder(top + "\\100%"));
    PrepareInstallation(install);
    ASSERT_NE(std::string::npos, ShortPath(install).find('%'));
    const std::vector<std::string> before = Snapshot(install);
    const std::string value = PathIn(install, "MAIN.EXE");
    ASSERT_TRUE(WriteEntries({MainExePath(value)}));

    testhost::Program program(LaunchWith(""));
    ASSERT_TRUE(program.Started());
    ExpectKeyWaitThenEnd(program, LocationText(true, value, install) + CannotPatchText(install) +
                                      Unchanged(kCannotLocate));
    EXPECT_EQ(before, Snapshot(install));
}

// The program started from a folder that cannot be the copy's source: the
// error of a directory that cannot be patched, and nothing touched.
class RefusedProgramFolder : public PatchProgram, public testing::WithParamInterface<const char *> {};

TEST_P(RefusedProgramFolder, RunsNoCommand)
{
    const std::string install = source_.folder + "_install";
    PrepareInstallation(install);
    const std::vector<std::string> before = Snapshot(install);
    ProgramFolder refused;
    ASSERT_TRUE(testhost::PrepareProgramFolder(TALVPTCH_EXE, &refused, GetParam()));
    ASSERT_TRUE(testhost::WriteInto(refused.folder, "TALVIDRA.EXE", "new module"));
    const std::string value = PathIn(install, "MAIN.EXE");
    ASSERT_TRUE(WriteEntries({MainExePath(value)}));

    testhost::Launch launch = testhost::LaunchOf(refused.program, "");
    launch.shareConsole = true;
    testhost::Program program(launch);
    ASSERT_TRUE(program.Started());
    ExpectKeyWaitThenEnd(program, LocationText(true, value, install) + CannotPatchText(install) +
                                      Unchanged(kCannotLocate));
    EXPECT_EQ(before, Snapshot(install));
}

// A folder name that makes the folder with its backslash 130 characters
// long, more than the 127 the program keeps.
const size_t kWorkDirLength = sizeof(TEST_WORK_DIR) - 1;
const std::string kLongFolderName(kWorkDirLength < 120 ? 128 - kWorkDirLength : 8, 'L');

INSTANTIATE_TEST_SUITE_P(Patch, RefusedProgramFolder,
                         testing::Values("Talvptch_100%_new", kLongFolderName.c_str()),
                         [](const testing::TestParamInfo<const char *> &info) {
                             return std::string(info.index == 0 ? "PercentSign" : "TooLong");
                         });

// ---- The installation directory is the program's own folder ----

// How the registry names the program's folder.
enum class Spelling {
    AsGiven,
    UpperCase,
    LowerCase,
    DotSegment,
    DotDotSegment,
    ShortName,
    Prefixed,          // "\\?\" and the folder
    PrefixedLowerCase, // "\\?\" and the folder in lower case
    PrefixedShortName, // "\\?\" and the folder's 8.3 form
    SymbolicLink,      // a Unix symbolic link to the folder (the fixture's)
    OtherDrive         // through another drive letter (the fixture's)
};

struct OwnFolderCase {
    const char *name;
    Spelling spelling;
    bool uninstall; // named through UninstallString, else MainExePath
};

void PrintTo(const OwnFolderCase &c, std::ostream *out) { *out << c.name; }

// The drive letter the fixture maps to Places() in the Wine prefix.
const char kMappedDrive[] = "Y:";

std::string Spelled(Spelling spelling, const std::string &folder)
{
    const size_t last = folder.rfind('\\');
    std::string text = folder;
    switch (spelling) {
    case Spelling::AsGiven:
        break;
    case Spelling::UpperCase:
        CharUpperA(&text[0]);
        break;
    case Spelling::LowerCase:
        CharLowerA(&text[0]);
        break;
    case Spelling::DotSegment:
        text = folder.substr(0, last) + "\\." + folder.substr(last);
        break;
    case Spelling::DotDotSegment:
        text = folder + "\\.." + folder.substr(last);
        break;
    case Spelling::ShortName:
        text = ShortPath(folder);
        break;
    case Spelling::Prefixed:
        text = "\\\\?\\" + folder;
        break;
    case Spelling::PrefixedLowerCase:
        CharLowerA(&text[0]);
        text = "\\\\?\\" + text;
        break;
    case Spelling::PrefixedShortName:
        text = "\\\\?\\" + ShortPath(folder);
        break;
    case Spelling::SymbolicLink:
        text = PathIn(Places(), "link");
        break;
    case Spelling::OtherDrive:
        text = PathIn(kMappedDrive, "own");
        break;
    }
    return text;
}

// The folder as the program's rules judge it: without a "\\?\" prefix.
std::string WithoutPrefix(const std::string &folder)
{
    return folder.compare(0, 4, "\\\\?\\") == 0 ? folder.substr(4) : folder;
}

class OwnFolder : public PatchProgram, public testing::WithParamInterface<OwnFolderCase> {
protected:
    // The program and the new module files in the folder the case names
    // another way: one short enough for every spelling to fit the registry
    // text, long enough to have a short name of its own.
    void PrepareOwnFolder(Spelling spelling, ProgramFolder *own)
    {
        if (spelling == Spelling::SymbolicLink || spelling == Spelling::OtherDrive) {
            PreparePatch("talvptch_places\\own", own);
        } else {
            PreparePatch("OwnFolderTest", own);
        }
    }
};

TEST_P(OwnFolder, NothingDeletedAndTheReasonShown)
{
    const OwnFolderCase &c = GetParam();
    ProgramFolder own;
    PrepareOwnFolder(c.spelling, &own);
    if (HasFatalFailure())
        return;
    if (c.spelling == Spelling::OtherDrive && !testhost::FileExists(PathIn(kMappedDrive, "own")))
        GTEST_SKIP() << "drive Y: is not mapped to " << Places() << " (see patch_places.sh)";
    const std::string directory = Spelled(c.spelling, own.folder);
    ASSERT_FALSE(directory.empty());
    if (c.spelling != Spelling::AsGiven) {
        ASSERT_NE(own.folder, directory);
    }
    // The alias reaches the folder: the program's file is seen through it.
    ASSERT_TRUE(testhost::FileExists(PathIn(WithoutPrefix(directory), "TALVPTCH.EXE"))) << directory;
    const std::string value = c.uninstall ? "C:\\WINDOWS\\UNINST.EXE " + PathIn(directory, "UNINST.LOG")
                                          : PathIn(directory, "MAIN.EXE");
    ASSERT_TRUE(WriteEntries({c.uninstall ? Uninstall(value) : MainExePath(value)}));
    const std::vector<std::string> before = Snapshot(own.folder);

    testhost::Launch launch = testhost::LaunchOf(own.program, "");
    launch.shareConsole = true;
    testhost::Program program(launch);
    ASSERT_TRUE(program.Started());
    ExpectKeyWaitThenEnd(program, LocationText(!c.uninstall, value, directory) +
                                      OwnFolderText(WithoutPrefix(directory)) + Unchanged(kOwnFolder));
    // Nothing deleted, and the probe file that found the folder is gone.
    EXPECT_EQ(before, Snapshot(own.folder));
}

INSTANTIATE_TEST_SUITE_P(
    Patch, OwnFolder,
    testing::Values(OwnFolderCase{"AsGiven", Spelling::AsGiven, false},
                    OwnFolderCase{"OtherLetterCaseUpper", Spelling::UpperCase, false},
                    OwnFolderCase{"OtherLetterCaseLower", Spelling::LowerCase, false},
                    OwnFolderCase{"DotSegment", Spelling::DotSegment, false},
                    OwnFolderCase{"DotDotSegment", Spelling::DotDotSegment, false},
                    OwnFolderCase{"ShortName", Spelling::ShortName, false},
                    OwnFolderCase{"NamespacePrefix", Spelling::Prefixed, false},
                    OwnFolderCase{"NamespacePrefixLowerCase", Spelling::PrefixedLowerCase, false},
                    OwnFolderCase{"NamespacePrefixShortName", Spelling::PrefixedShortName, false},
                    OwnFolderCase{"NamespacePrefixInUninstallString", Spelling::Prefixed, true},
                    OwnFolderCase{"SymbolicLink", Spelling::SymbolicLink, false},
                    OwnFolderCase{"OtherDriveLetter", Spelling::OtherDrive, false}),
    [](const testing::TestParamInfo<OwnFolderCase> &info) { return std::string(info.param.name); });

// ---- An installation directory that is not an absolute path ----

// Each names the folder "inst" below the program's folder, the current
// folder of the run, which holds module files a command would reach.
struct RelativeCase {
    const char *name;
    bool mainExe;  // MainExePath, else an uninstall value
    std::string (*directory)(const std::string &currentFolder);
};

void PrintTo(const RelativeCase &c, std::ostream *out) { *out << c.name; }

class RelativeDirectory : public PatchProgram, public testing::WithParamInterface<RelativeCase> {};

TEST_P(RelativeDirectory, RunsNoCommand)
{
    const RelativeCase &c = GetParam();
    const std::string install = PathIn(source_.folder, "inst");
    PrepareInstallation(install);
    const std::vector<std::string> before = Snapshot(install);
    const std::string directory = c.directory(source_.folder);
    const std::string value = c.mainExe ? PathIn(directory, "MAIN.EXE")
                                        : "UNINST.EXE " + PathIn(directory, "UNINST.LOG");
    ASSERT_TRUE(WriteEntries({c.mainExe ? MainExePath(value) : Uninstall(value)}));

    testhost::Program program(LaunchWith(""));
    ASSERT_TRUE(program.Started());
    ExpectKeyWaitThenEnd(program, LocationText(c.mainExe, value, directory) +
                                      NotAbsoluteText(directory) + Unchanged(kNotFullPath));
    EXPECT_EQ(before, Snapshot(install));
}

INSTANTIATE_TEST_SUITE_P(
    Patch, RelativeDirectory,
    testing::Values(
        RelativeCase{"Relative", true, [](const std::string &) { return std::string("inst"); }},
        RelativeCase{"DriveRelative", true,
                     [](const std::string &folder) { return folder.substr(0, 2) + "inst"; }},
        RelativeCase{"Rooted", true,
                     [](const std::string &folder) { return folder.substr(2) + "\\inst"; }},
        RelativeCase{"UninstallValue", false, [](const std::string &) { return std::string("inst"); }}),
    [](const testing::TestParamInfo<RelativeCase> &info) { return std::string(info.param.name); });

// ---- Any argument: the usage text only ----

struct UsageCase {
    const char *name;
    const char *tail;  // the command line after the program's name
};

void PrintTo(const UsageCase &c, std::ostream *out) { *out << testing::PrintToString(c.tail); }

class UsageText : public PatchProgram, public testing::WithParamInterface<UsageCase> {};

TEST_P(UsageText, OnlyTheUsageTextAndNothingTouched)
{
    // An installation the program would patch if it read the registry.
    const std::string install = source_.folder + "_install";
    PrepareInstallation(install);
    ASSERT_TRUE(WriteEntries({MainExePath(PathIn(install, "MAIN.EXE"))}));
    const std::vector<std::string> installBefore = Snapshot(install);
    const std::vector<std::string> sourceBefore = Snapshot(source_.folder);

    const testhost::RunResult run = testhost::Run(LaunchWith(GetParam().tail));
    ASSERT_TRUE(testhost::Finished(run));
    EXPECT_EQ(0u, run.exitCode);
    EXPECT_EQ(ScreenForm(kMarker + std::string("\n") + kUsageText), ReadConsoleScreen());
    EXPECT_EQ(installBefore, Snapshot(install));
    EXPECT_EQ(sourceBefore, Snapshot(source_.folder));
}

INSTANTIATE_TEST_SUITE_P(Patch, UsageText,
                         testing::Values(UsageCase{"Dash", "-"}, UsageCase{"SlashQuestionMark", "/?"},
                                         UsageCase{"ThreeWords", "one two three"},
                                         UsageCase{"EmptyQuotes", "\"\""}),
                         [](const testing::TestParamInfo<UsageCase> &info) {
                             return std::string(info.param.name);
                         });

// ---- The printed texts, byte for byte ----

TEST_F(PatchProgram, PrintedTextsAreExact)
{
    DWORD exitCode = 0;
    EXPECT_EQ("\n" + std::string(kUsageText), RunIntoFile("-", &exitCode));
    EXPECT_EQ(0u, exitCode);

    EXPECT_EQ("\n" + NotInstalledText(SourceFolder()) + Unchanged(kNotFound),
              RunIntoFile("", &exitCode));
    EXPECT_EQ(1u, exitCode);

    ASSERT_TRUE(WriteEntries({MainExePath("C:\\DIAG\\MAIN.EXE")}));
    EXPECT_EQ("\n" + LocationText(true, "C:\\DIAG\\MAIN.EXE", "C:\\DIAG") + CannotPatchText("C:\\DIAG") +
                  Unchanged(kCannotLocate),
              RunIntoFile("", &exitCode));
    EXPECT_EQ(1u, exitCode);

    ASSERT_TRUE(testhost::MakeFolder(PathIn(source_.folder, "inst")));
    ASSERT_TRUE(WriteEntries({MainExePath("inst\\MAIN.EXE")}));
    EXPECT_EQ("\n" + LocationText(true, "inst\\MAIN.EXE", "inst") + NotAbsoluteText("inst") +
                  Unchanged(kNotFullPath),
              RunIntoFile("", &exitCode));
    EXPECT_EQ(1u, exitCode);

    const std::string own = PathIn(source_.folder, "MAIN.EXE");
    ASSERT_TRUE(WriteEntries({MainExePath(own)}));
    EXPECT_EQ("\n" + LocationText(true, own, source_.folder) + OwnFolderText(source_.folder) +
                  Unchanged(kOwnFolder),
              RunIntoFile("", &exitCode));
    EXPECT_EQ(1u, exitCode);
}

} // namespace
