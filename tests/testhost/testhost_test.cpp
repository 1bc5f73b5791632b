/* testhost_test.cpp - the test host itself, against a probe program whose
 * behaviour is known: the command line it builds, the environment and folder
 * it gives, the boxes it records and answers, the host list, windows,
 * timeouts, win.ini and the shared console. Every launch test relies on
 * these observations being right. */
#include "probe_path.h"
#include "test_host.h"

using namespace testhost;

namespace {

const char kProbeText[] = "probe text\nsecond line";

class TestHostTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(PrepareProgramFolder(HOST_PROBE_EXE, &dir_)); }

    Launch ProbeWith(const std::string &tail) const { return LaunchOf(dir_.program, tail); }
    std::string Probe(const std::string &folder) const
    {
        return ReadWholeFile(PathIn(folder, "probe.txt"));
    }

    SavedHostSettings saved_;
    ProgramFolder dir_;
};

TEST_F(TestHostTest, CommandLineIsTheQuotedProgramABlankAndTheTail)
{
    RunResult run = testhost::Run(ProbeWith("commandline  two blanks, one at the end "));

    ASSERT_TRUE(Finished(run));
    EXPECT_EQ("\"" + dir_.program + "\" commandline  two blanks, one at the end ",
              Probe(dir_.folder));
}

TEST_F(TestHostTest, EnvironmentAndCurrentFolder)
{
    SetEnvironmentVariableA("TALVIDRA_DRIVES_LOG", "from the developer's shell");
    SetEnvironmentVariableA("PROBE_INHERITED", "inherited");
    std::string current = PathIn(dir_.folder, "current");
    ASSERT_TRUE(MakeFolder(current));
    Launch launch = ProbeWith("env TALVIDRA_DRIVES TALVIDRA_DRIVES_LOG PROBE_INHERITED");
    launch.env.push_back({"TALVIDRA_DRIVES", "Z:\\machine.ini"});
    launch.currentDir = current;

    RunResult run = testhost::Run(launch);
    SetEnvironmentVariableA("TALVIDRA_DRIVES_LOG", nullptr);
    SetEnvironmentVariableA("PROBE_INHERITED", nullptr);

    ASSERT_TRUE(Finished(run));
    EXPECT_EQ("TALVIDRA_DRIVES=Z:\\machine.ini\n"
              "TALVIDRA_DRIVES_LOG=(unset)\n"
              "PROBE_INHERITED=inherited\n",
              Probe(current));
    EXPECT_FALSE(FileExists(PathIn(dir_.folder, "probe.txt")));
}

struct BoxCase {
    const char *name;
    UINT flags;
    BoxIcon icon;
    std::vector<int> buttons;
    int defaultButton;
};

void PrintTo(const BoxCase &c, std::ostream *out)
{
    *out << c.name;
}

const BoxCase kBoxCases[] = {
    {"ErrorOk", MB_ICONERROR | MB_OK, BoxIcon::Error, {IDOK}, IDOK},
    {"WarningOkCancel", MB_ICONWARNING | MB_OKCANCEL, BoxIcon::Warning, {IDOK, IDCANCEL}, IDOK},
    {"InformationYesNoSecondDefault", MB_ICONINFORMATION | MB_YESNO | MB_DEFBUTTON2,
     BoxIcon::Information, {IDYES, IDNO}, IDNO},
    {"QuestionYesNoCancel", MB_ICONQUESTION | MB_YESNOCANCEL, BoxIcon::Question,
     {IDCANCEL, IDYES, IDNO}, IDYES},
    {"PlainOk", MB_OK, BoxIcon::None, {IDOK}, IDOK},
};

class BoxTest : public TestHostTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxTest, RecordedAndDefaultButtonPressed)
{
    const BoxCase &c = GetParam();
    char flags[16];
    wsprintfA(flags, "%X", c.flags);

    RunResult run = testhost::Run(ProbeWith(std::string("box ") + flags));

    ASSERT_TRUE(Finished(run));
    ASSERT_EQ(1u, run.boxes.size());
    const MessageBoxSeen &box = run.boxes[0];
    EXPECT_EQ(kProbeText, box.text);
    EXPECT_EQ("Error", box.caption) << "Wine's default caption";
    EXPECT_EQ(BoxIconName(c.icon), std::string(BoxIconName(box.icon)));
    EXPECT_FALSE(box.hasOwner);
    EXPECT_EQ(c.buttons, box.buttons);
    EXPECT_EQ(c.defaultButton, box.defaultButton);
    EXPECT_EQ(c.defaultButton, box.pressed);
    EXPECT_EQ((DWORD)c.defaultButton, run.exitCode);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BoxTest, ::testing::ValuesIn(kBoxCases),
                         [](const ::testing::TestParamInfo<BoxCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(TestHostTest, AnswerChoosesTheButtonAndCaptionIsRead)
{
    char flags[16];
    wsprintfA(flags, "%X", MB_OKCANCEL);
    Launch launch = ProbeWith(std::string("box ") + flags + " Probe");
    launch.answer = [](const MessageBoxSeen &) { return IDCANCEL; };

    RunResult run = testhost::Run(launch);

    ASSERT_TRUE(Finished(run));
    ASSERT_EQ(1u, run.boxes.size());
    EXPECT_EQ("Probe", run.boxes[0].caption);
    EXPECT_EQ(IDCANCEL, run.boxes[0].pressed);
    EXPECT_EQ((DWORD)IDCANCEL, run.exitCode);
}

TEST_F(TestHostTest, BoxesRecordedOnceEachInOrder)
{
    RunResult run = testhost::Run(ProbeWith("twoboxes"));

    ASSERT_TRUE(Finished(run));
    ASSERT_EQ(2u, run.boxes.size());
    EXPECT_EQ("first", run.boxes[0].text);
    EXPECT_EQ("second", run.boxes[1].text);
}

TEST_F(TestHostTest, OwnedBoxHasAnOwner)
{
    RunResult run = testhost::Run(ProbeWith("ownedbox"));

    ASSERT_TRUE(Finished(run));
    ASSERT_EQ(1u, run.boxes.size());
    EXPECT_TRUE(run.boxes[0].hasOwner);
}

TEST_F(TestHostTest, HostListIsServedWhileTheProgramRuns)
{
    HostList list;
    list.SetText("host\r\n");
    ASSERT_EQ(8u, list.HandleText().size());

    RunResult run = testhost::Run(ProbeWith("list " + list.HandleText()));

    ASSERT_TRUE(Finished(run));
    EXPECT_EQ("host\r\nprobe line\r\n", list.Text());
}

TEST_F(TestHostTest, WindowFoundByTitleAndClosed)
{
    Program program(ProbeWith("window \"Probe window\""));
    HWND window = nullptr;
    ASSERT_TRUE(program.WaitForWindow("Probe window", &window));
    EXPECT_EQ(nullptr, program.FindWindowTitled("Probe"));

    PostMessageA(window, WM_CLOSE, 0, 0);

    ASSERT_TRUE(program.WaitForExit());
    EXPECT_EQ(7u, program.exitCode());
}

TEST_F(TestHostTest, ProgramThatDoesNotEndIsKilled)
{
    Launch launch = ProbeWith("window Stuck");
    launch.timeoutMs = 500;
    Program program(launch);

    ::testing::AssertionResult ended = program.WaitForExit();

    EXPECT_FALSE(ended);
    EXPECT_NE(std::string::npos, std::string(ended.message()).find("killed"));
    EXPECT_FALSE(program.running());
}

TEST_F(TestHostTest, WaitFailsWhenTheProgramEndsFirst)
{
    Program program(ProbeWith("commandline"));

    EXPECT_FALSE(program.WaitForBoxes(1));
    EXPECT_EQ(0u, program.exitCode());
}

TEST_F(TestHostTest, LanguageReachesTheProgramAndCanBeRemoved)
{
    SetLanguage(8);
    ASSERT_TRUE(Finished(testhost::Run(ProbeWith("language"))));
    EXPECT_EQ("8", Probe(dir_.folder));

    RemoveLanguage();
    std::string value;
    EXPECT_FALSE(ReadHostSetting("CurrentLanguage", &value));
    ASSERT_TRUE(Finished(testhost::Run(ProbeWith("language"))));
    EXPECT_EQ("(absent)", Probe(dir_.folder));
}

TEST_F(TestHostTest, PreparedFolderIsEmptiedFirst)
{
    ASSERT_TRUE(WriteInto(dir_.folder, kMarkupIni, "[HTMLHeader]\r\n1=x\r\n"));
    ASSERT_TRUE(MakeFolder(PathIn(dir_.folder, "sub")));
    ASSERT_TRUE(WriteWholeFile(PathIn(PathIn(dir_.folder, "sub"), "file.txt"), "x"));

    ASSERT_TRUE(PrepareProgramFolder(HOST_PROBE_EXE, &dir_));

    EXPECT_EQ(std::vector<std::string>{"HOSTPROBE.EXE"}, FolderEntries(dir_.folder));
}

TEST_F(TestHostTest, IniKeysAbsentEmptyAndSet)
{
    std::string ini = PathIn(dir_.folder, "results.ini");
    ASSERT_TRUE(WriteWholeFile(ini, "[Settings]\r\nempty=\r\nset=1\r\n"));

    EXPECT_FALSE(IniHasKey(ini, "Settings", "absent"));
    EXPECT_TRUE(IniHasKey(ini, "Settings", "empty"));
    EXPECT_EQ("1", ReadIniString(ini, "Settings", "set"));
    EXPECT_EQ("empty=\nset=1\n", ReadIniSection(ini, "Settings"));
}

TEST_F(TestHostTest, LargeIniSectionIsReadWhole)
{
    std::string lines, file = "[Settings]\r\n";
    for (int i = 0; i < 4000; ++i) {
        const std::string line = "szKey" + std::to_string(i) + "=" + std::string(20, 'v');
        lines += line + "\n";
        file += line + "\r\n";
    }
    ASSERT_GT(lines.size(), 65536u);
    std::string ini = PathIn(dir_.folder, "large.ini");
    ASSERT_TRUE(WriteWholeFile(ini, file));

    EXPECT_EQ(lines, ReadIniSection(ini, "Settings"));
}

TEST(SharedConsoleTest, KeyEndsTheWaitAndTheScreenIsRead)
{
    ProgramFolder dir;
    ASSERT_TRUE(PrepareProgramFolder(HOST_PROBE_EXE, &dir));
    ASSERT_TRUE(UseSharedConsole());
    ClearConsole();
    Launch launch = LaunchOf(dir.program, "console");
    launch.shareConsole = true;
    Program program(launch);

    ASSERT_TRUE(program.WaitUntil(
        [] { return ReadConsoleScreen().find("press a key") != std::string::npos; },
        "the prompt"));
    ASSERT_TRUE(SendConsoleKey('y'));

    ASSERT_TRUE(program.WaitForExit());
    EXPECT_EQ((DWORD)'y', program.exitCode());
    EXPECT_EQ("press a key\ngot y\n", ReadConsoleScreen());
}

TEST(SharedConsoleTest, WithoutTheConsoleGetchDoesNotWait)
{
    ProgramFolder dir;
    ASSERT_TRUE(PrepareProgramFolder(HOST_PROBE_EXE, &dir));

    RunResult run = testhost::Run(LaunchOf(dir.program, "console"));

    ASSERT_TRUE(Finished(run));
    EXPECT_EQ(1000u, run.exitCode) << "_getch gave -1";
}

} // namespace
