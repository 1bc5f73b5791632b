// patch_kit_test.cpp - the patch kit as a user gets it. The launcher
// (unpack_kits.cmake) has unpacked the vendor's kit and the same kit with the
// simulated-driver module into fresh folders. Each case sets up an
// installation as the host suite's installer leaves it (its MainExePath in
// HKEY_LOCAL_MACHINE, an older module and its help file beside the host's
// program and mark-up), runs TALVPTCH.EXE from the kit, and then the
// installed module through the test host. The patch installer's exit code
// and console lines are its own tests' business (patch_program_test).
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "test_host.h"
#include "test_paths.h"

namespace {

using testhost::FolderEntries;
using testhost::PathIn;
using testhost::ReadWholeFile;

const char kMainKey[] = "Software\\Brindmoor\\Brindmoor for Windows";
const char kVendorKey[] = "Software\\Brindmoor";

// The files the patch installer replaces: talvid*.*, in any letter case.
bool IsModuleFile(const std::string &name)
{
    return CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, name.c_str(), 6, "talvid", 6) ==
           CSTR_EQUAL;
}

// Name -> bytes of the module files in a folder.
std::map<std::string, std::string> ModuleFiles(const std::string &folder)
{
    std::map<std::string, std::string> files;
    for (const std::string &name : FolderEntries(folder)) {
        if (IsModuleFile(name))
            files[name] = ReadWholeFile(PathIn(folder, name.c_str()));
    }
    return files;
}

::testing::AssertionResult WriteMainExePath(const std::string &value)
{
    HKEY key;
    LONG status = RegCreateKeyExA(HKEY_LOCAL_MACHINE, kMainKey, 0, NULL, 0, KEY_SET_VALUE, NULL,
                                  &key, NULL);
    if (status == ERROR_SUCCESS) {
        status = RegSetValueExA(key, "MainExePath", 0, REG_SZ, (const BYTE *)value.c_str(),
                                (DWORD)value.size() + 1);
        RegCloseKey(key);
    }
    if (status != ERROR_SUCCESS)
        return ::testing::AssertionFailure() << "writing MainExePath failed, error " << status;
    return ::testing::AssertionSuccess();
}

void RemoveEntries()
{
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, kMainKey);
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, kVendorKey);
}

struct KitCase {
    const char *name;
    const char *kitDir;           // where the launcher unpacked the kit
    const char *builtModule;      // the build's program the kit's module was made from
    const char *builtCapture;     // and its capture program
    bool sampleMachine;           // the module plays the sample machine's drives
};

const KitCase kKits[] = {
    {"Vendor", PATCH_KIT_DIR, TALVIDRA_REAL_EXE, TALVCAPT_REAL_EXE, false},
    {"SimulatedDriver", PATCH_SIM_KIT_DIR, TALVIDRA_SIM_EXE, TALVCAPT_SIM_EXE, true},
};

void PrintTo(const KitCase &c, std::ostream *out)
{
    *out << c.name;
}

class PatchKit : public ::testing::TestWithParam<KitCase> {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(testhost::UseSharedConsole()); }

    void SetUp() override
    {
        RemoveEntries();
        testhost::ClearConsole();
        testhost::RemoveLanguage();
    }
    void TearDown() override { RemoveEntries(); }

    // The host list's text after a run of the module in folder's program.
    std::string HostListReport(const std::string &program)
    {
        testhost::HostList list;
        testhost::Launch launch =
            testhost::LaunchOf(program, "W=" + list.HandleText() + " X=0 Y=0 X2=0 Y2=0 A=0");
        if (GetParam().sampleMachine)
            launch.env.push_back({"TALVIDRA_DRIVES", EXAMPLES_DIR "\\machines\\nt-sample.ini"});
        const testhost::RunResult run = testhost::Run(launch);
        EXPECT_TRUE(testhost::Finished(run));
        EXPECT_EQ(0u, run.exitCode) << program;
        EXPECT_TRUE(run.boxes.empty()) << run.boxes[0];
        return list.Text();
    }

    testhost::SavedHostSettings saved_;
};

TEST_P(PatchKit, InstallsItsModuleFilesWhichReportAsBuilt)
{
    const std::string kit = GetParam().kitDir;
    const std::vector<std::string> kitEntries = {"README.TXT", "TALVCAPT.EXE", "TALVIDRA.EXE",
                                                 "TALVPTCH.EXE"};
    ASSERT_EQ(kitEntries, FolderEntries(kit));
    const std::map<std::string, std::string> kitModule = ModuleFiles(kit);
    EXPECT_EQ(ReadWholeFile(GetParam().builtModule), kitModule.at("TALVIDRA.EXE"))
        << "the kit holds the module as built";
    EXPECT_EQ(ReadWholeFile(GetParam().builtCapture), ReadWholeFile(PathIn(kit, "TALVCAPT.EXE")))
        << "and the capture program";

    // The installation: the host's program and mark-up, an older module and
    // a module file the kit no longer has, in a folder emptied first (by
    // PrepareProgramFolder, whose copy of a program is not wanted there).
    testhost::ProgramFolder install;
    ASSERT_TRUE(testhost::PrepareProgramFolder(TALVPTCH_EXE, &install,
                                               (std::string("Kit") + GetParam().name).c_str()));
    ASSERT_TRUE(DeleteFileA(install.program.c_str()));
    ASSERT_TRUE(testhost::WriteInto(install.folder, "MAIN.EXE", "the host suite"));
    ASSERT_TRUE(testhost::WriteInto(install.folder, testhost::kMarkupIni, "[HTMLHeader]\r\n"));
    ASSERT_TRUE(testhost::WriteInto(install.folder, "TALVIDRA.EXE", "an older module"));
    ASSERT_TRUE(testhost::WriteInto(install.folder, "TALVIDRA.HLP", "an older help file"));
    ASSERT_TRUE(WriteMainExePath(PathIn(install.folder, "MAIN.EXE")));

    testhost::Launch patch = testhost::LaunchOf(PathIn(kit, "TALVPTCH.EXE"), "");
    patch.shareConsole = true;
    patch.currentDir = kit;
    const testhost::RunResult run = testhost::Run(patch);
    ASSERT_TRUE(testhost::Finished(run)) << testhost::ReadConsoleScreen();

    // The kit's files byte for byte; the older help file, which the kit does
    // not bring, is kept.
    const std::string screen = testhost::ReadConsoleScreen();
    EXPECT_EQ(0u, run.exitCode) << screen;
    std::map<std::string, std::string> expected = kitModule;
    expected["TALVIDRA.HLP"] = "an older help file";
    EXPECT_EQ(expected, ModuleFiles(install.folder)) << screen;
    char patched[80];
    wsprintfA(patched, "Result: installation patched, %u module file%s copied in.",
              (unsigned)kitModule.size(), kitModule.size() == 1 ? "" : "s");
    EXPECT_NE(std::string::npos, screen.find(patched)) << screen;
    EXPECT_FALSE(testhost::FileExists(PathIn(install.folder, "TALVCAPT.EXE")))
        << "the capture program stays in the kit";
    EXPECT_EQ("the host suite", ReadWholeFile(PathIn(install.folder, "MAIN.EXE")));
    EXPECT_EQ("[HTMLHeader]\r\n", ReadWholeFile(PathIn(install.folder, testhost::kMarkupIni)));

    // The installed module reports what the build's program reports from a
    // folder of its own.
    const std::string installed = HostListReport(PathIn(install.folder, "TALVIDRA.EXE"));
    testhost::ProgramFolder reference;
    ASSERT_TRUE(testhost::PrepareProgramFolder(
        GetParam().builtModule, &reference, (std::string("Kit") + GetParam().name + "Ref").c_str()));
    EXPECT_EQ(HostListReport(reference.program), installed);
    if (GetParam().sampleMachine) {
        for (const char *drive : {"DRIVE 0", "DRIVE 1", "DRIVE 2"})
            EXPECT_NE(std::string::npos, installed.find(drive)) << drive << " in\n" << installed;
        EXPECT_EQ(std::string::npos, installed.find("DRIVE 3")) << installed;
        EXPECT_NE(std::string::npos, installed.find("\n Predictive Failures Detected\r\n"))
            << installed;
    } else {
        // The real driver calls find no SMART device under Wine.
        const std::string explanation =
            testhost::ProgramString(PathIn(install.folder, "TALVIDRA.EXE").c_str(), 3201);
        ASSERT_FALSE(explanation.empty());
        EXPECT_NE(std::string::npos, installed.find(explanation)) << installed;
    }
}

// Support's customer runs the kit's capture program from a folder of their
// own: TVCAPTUR.INI is written there, and the kit's folder is left as it was.
TEST_P(PatchKit, ItsCaptureProgramWritesIntoTheCurrentFolder)
{
    const std::string kit = GetParam().kitDir;
    const std::vector<std::string> kitEntries = FolderEntries(kit);
    testhost::ProgramFolder here;
    ASSERT_TRUE(testhost::PrepareProgramFolder(TALVPTCH_EXE, &here,
                                               (std::string("Capture") + GetParam().name).c_str()));
    ASSERT_TRUE(DeleteFileA(here.program.c_str()));
    testhost::Launch capture = testhost::LaunchOf(PathIn(kit, "TALVCAPT.EXE"), "");
    capture.currentDir = here.folder;
    if (GetParam().sampleMachine)
        capture.env.push_back({"TALVIDRA_DRIVES", EXAMPLES_DIR "\\machines\\nt-sample.ini"});
    const testhost::RunResult run = testhost::Run(capture);
    ASSERT_TRUE(testhost::Finished(run));
    EXPECT_EQ(0u, run.exitCode);
    EXPECT_EQ(std::vector<std::string>{"TVCAPTUR.INI"}, FolderEntries(here.folder));
    const std::string file = ReadWholeFile(PathIn(here.folder, "TVCAPTUR.INI"));
    EXPECT_EQ(0u, file.find("; Captured by TALVCAPT")) << file;
    // Under Wine the real driver calls find no SMART drive: no sector read.
    EXPECT_EQ(GetParam().sampleMachine, file.find("\r\nDataSector=") != std::string::npos)
        << file;
    EXPECT_EQ(kitEntries, FolderEntries(kit));
}

INSTANTIATE_TEST_SUITE_P(Kits, PatchKit, ::testing::ValuesIn(kKits),
                         [](const ::testing::TestParamInfo<KitCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
