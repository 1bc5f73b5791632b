// TALVPTCH.EXE as a user runs it: in a console shared with the test, with
// the host suite's entries in the HKEY_LOCAL_MACHINE of the test prefix.
// Each test writes the entries it needs and removes all of them again.
#include <gtest/gtest.h>

#include <windows.h>

#include <regex>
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

// Removes the files of a folder (not its folders), read-only ones too.
void RemoveFilesIn(const std::string &folder)
{
    for (const std::string &name : FolderEntries(folder)) {
        const std::string path = PathIn(folder, name.c_str());
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(path.c_str());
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
        testhost::Launch launch = testhost::LaunchOf(source.program, tail);
        launch.currentDir = source.folder;
        launch.outputFile = source.folder + "_output.txt";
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

// The names the program sets the old files aside under are of the system's
// choosing: TVP, hexadecimal digits, .TMP in any case. They stand as TVP#.TMP.
std::string WithAsideNamesMasked(const std::string &text)
{
    return std::regex_replace(text, std::regex("TVP[0-9A-Fa-f]+\\.(tmp|TMP)"), "TVP#.TMP");
}

// Bytes that differ along the file, longer than the program's comparison
// steps, so a copy cut short or shifted anywhere shows.
std::string NewModuleBytes()
{
    std::string bytes(100000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = (char)((i * 7919u) >> 5);
    return bytes;
}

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

    // The user's TALVIDRA.INI, which the kit does not bring, is kept.
    const std::vector<std::string> expected = {
        "BRMRW32H.INI=mark-up", "MAIN.EXE=host suite", "TALVIDRA.EXE=" + NewModuleBytes(),
        "TALVIDRA.INI=old settings", "notalvid.txt=not a module file", "talvidra.hlp=new help"};
    EXPECT_EQ(expected, Snapshot(install));
    EXPECT_EQ(sourceBefore, Snapshot(source_.folder));

    const std::string p = SourceFolder();
    const std::string s = shortDir + "\\";
    const std::string copyExe = "Copying " + p + "TALVIDRA.EXE to " + s + "TALVIDRA.EXE\n"
                                "Checked " + s + "TALVIDRA.EXE: the same as " + p + "TALVIDRA.EXE\n";
    const std::string copyHelp = "Copying " + p + "talvidra.hlp to " + s + "talvidra.hlp\n"
                                 "Checked " + s + "talvidra.hlp: the same as " + p + "talvidra.hlp\n";
    const std::string head = "\n" + LocationText(true, value, install) +
                             "Keeping " + s + "TALVIDRA.INI: this patch brings no file of that name\n"
                             "Setting aside " + s + "TALVIDRA.EXE as " + s + "TVP#.TMP\n";
    const std::string tail = "Removing " + s + "TVP#.TMP\n"
                             "Result: installation patched, 2 module files copied in.\n";
    // The kit's files are copied in the order the system lists them.
    const std::string masked = WithAsideNamesMasked(output);
    EXPECT_TRUE(masked == head + copyExe + copyHelp + tail || masked == head + copyHelp + copyExe + tail)
        << output;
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
    const std::string last = "Result: installation patched, 2 module files copied in.\n";
    ASSERT_GE(screen.size(), last.size());
    EXPECT_EQ(last, screen.substr(screen.size() - last.size())) << screen;
}

// ---- A patch that cannot complete: the old set stays whole ----

// Where the fixture of tests/talvptch/CMakeLists.txt made its places.
std::string Places()
{
    return PathIn(TEST_WORK_DIR, "talvptch_places");
}


enum class Fault {
    SourcesMissing,   // the kit's folder holds none of the module's files
    ModuleMissing,    // the kit lacks TALVIDRA.EXE, but brings the others
    HeldOpen,         // an installed module file is held open without sharing
    ReadOnlyFolder,   // the installation lies on a disk mounted read-only
    NoRoom,           // too few bytes free for the new files beside the old
    DiskFullInCopy    // room by the byte count, but the disk's entries run out
};

struct FaultCase {
    const char *name;
    Fault fault;
    DWORD exitCode;
    const char *lastLine;
};

void PrintTo(const FaultCase &c, std::ostream *out) { *out << c.name; }

class PatchFault : public PatchProgram, public testing::WithParamInterface<FaultCase> {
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

    // The installation of the case: on one of the fixture's disks, or beside
    // the kit. Empty, with the test skipped, where the disk was not mounted.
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
        const std::string install = source_.folder + "_install";
        PrepareInstallation(install);
        return install;
    }

    // Leaves the disk of folder with fewer free bytes than the kit's two
    // files take, in a file of its own.
    void TakeTheRoom(const std::string &disk)
    {
        filler_ = PathIn(disk, "filler");
        ASSERT_TRUE(testhost::MakeFolder(filler_));
        ULARGE_INTEGER available, total, totalFree;
        ASSERT_TRUE(GetDiskFreeSpaceExA((disk + "\\").c_str(), &available, &total, &totalFree));
        ASSERT_GT(available.QuadPart, 8192u);
        ASSERT_TRUE(testhost::WriteInto(filler_, "bytes",
                                        std::string((size_t)(available.QuadPart - 4096), 'f')));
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

TEST_P(PatchFault, TheOldFilesStayWholeAndTheLastLineSaysWhy)
{
    const FaultCase &c = GetParam();
    const std::string install = InstallationFor(c.fault);
    if (HasFatalFailure())
        return;
    if (install.empty())
        GTEST_SKIP() << "the test disk was not mounted (patch_places.sh needs tmpfs mounts)";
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
    case Fault::ReadOnlyFolder:
        break;
    case Fault::NoRoom:
        TakeTheRoom(PathIn(Places(), "full"));
        break;
    case Fault::DiskFullInCopy:
        TakeTheEntries(PathIn(Places(), "full"));
        break;
    }
    if (HasFatalFailure())
        return;
    const std::vector<std::string> installBefore = Snapshot(install);
    const std::vector<std::string> sourceBefore = Snapshot(source_.folder);
    ASSERT_TRUE(WriteEntries({MainExePath(PathIn(install, "MAIN.EXE"))}));

    DWORD exitCode = 0;
    const std::string output = RunIntoFile("", &exitCode);
    EXPECT_EQ(c.exitCode, exitCode) << output;
    EXPECT_EQ(installBefore, Snapshot(install)) << output;
    EXPECT_EQ(sourceBefore, Snapshot(source_.folder)) << output;
    const size_t lastStart = output.rfind('\n', output.size() >= 2 ? output.size() - 2 : 0);
    EXPECT_EQ(c.lastLine, output.substr(lastStart == std::string::npos ? 0 : lastStart + 1)) << output;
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
        FaultCase{"ReadOnlyFolder", Fault::ReadOnlyFolder, 1,
                  "Result: installation left unchanged: the Brindmoor directory cannot be written "
                  "to.\n"},
        FaultCase{"NoRoom", Fault::NoRoom, 1,
                  "Result: installation left unchanged: not enough room.\n"},
        FaultCase{"DiskFullDuringTheCopy", Fault::DiskFullInCopy, 2,
                  "Result: the patch failed and the old files were put back: installation "
                  "unchanged.\n"}),
    [](const testing::TestParamInfo<FaultCase> &info) { return std::string(info.param.name); });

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
