/* launch_sinks_test.cpp - which sink a launch chooses: the module's own
 * window, the host's edit control, an HTML or INI results file named by FN,
 * and the hidden words with their fixed files. Only what the launch decides
 * is checked here (exit code, boxes, window, which file or control receives
 * the report); the report's content is tested elsewhere. */
#include "launch_fixture.h"

using namespace testhost;

namespace {

const char kOldContent[] = "old content that a deleted file no longer has\r\n";

/* Text-list launches: the tail after W=. With W=0 the module opens its own
 * window, with the host's control it writes there; FN (if any) stays unused. */
struct ListCase {
    const char *name;
    const char *afterW;
};

const ListCase kListCases[] = {
    {"SixFields", " X=0 Y=0 X2=0 Y2=0 A=0"},
    {"SevenFieldsWithHtmlBit", " X=0 Y=0 X2=0 Y2=0 A=0 F=40000000"},
    {"EightFieldsWithoutFileBit", " X=0 Y=0 X2=0 Y2=0 A=0 F=00000040 FN=unused.htm"},
    {"TwoDigitA", " X=0 Y=0 X2=0 Y2=0 A=12 F=40000000 FN=unused.htm"},
    {"FewBlanksAndLowerCaseHex", " X=ffff Y=0 X2=a Y2=0 A=0F=00000040FN=unused.htm"},
};

void PrintTo(const ListCase &c, std::ostream *out)
{
    *out << c.name;
}

class LaunchListTest : public LaunchTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(LaunchListTest, ZeroWOpensTheWindow)
{
    EXPECT_TRUE(OpensItsWindowAndEnds(std::string("W=0") + GetParam().afterW));
    EXPECT_FALSE(FileExists(InFolder("unused.htm")));
}

TEST_P(LaunchListTest, HostControlReceivesTheReport)
{
    HostList list;
    const std::string hostText = "held by the host\r\n";
    list.SetText(hostText.c_str());

    RunResult run = testhost::Run(LaunchWith("W=" + list.HandleText() + GetParam().afterW));

    ASSERT_TRUE(Finished(run));
    EXPECT_EQ(0u, run.exitCode);
    EXPECT_TRUE(run.boxes.empty()) << run.boxes[0];
    std::string text = list.Text();
    EXPECT_GT(text.size(), hostText.size()) << "the report is added to the control";
    EXPECT_EQ(hostText, text.substr(0, hostText.size())) << "what the host held stays";
    EXPECT_FALSE(FileExists(InFolder("unused.htm")));
}

INSTANTIATE_TEST_SUITE_P(Tails, LaunchListTest, ::testing::ValuesIn(kListCases),
                         [](const ::testing::TestParamInfo<ListCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(LaunchTest, TulipOpensTheWindowInAnyCase)
{
    for (const char *word : {"tulip", "TULIP"})
        EXPECT_TRUE(OpensItsWindowAndEnds(word));
}

/* File launches: eight fields with a file bit in F. */
struct FileCase {
    const char *name;
    const char *flags;
    bool html;  /* else INI results */
};

const FileCase kFileCases[] = {
    {"Html", "40000000", true},
    {"BothFileBitsMeanHtml", "60000000", true},
    {"HtmlWithTabStopEcho", "C0000000", true},
    {"HtmlLowBitsIgnored", "40FFFFFF", true},
    {"Ini", "20000000", false},
    {"IniLowBitsIgnored", "2000FFFF", false},
};

void PrintTo(const FileCase &c, std::ostream *out)
{
    *out << c.name;
}

class LaunchFileTest : public LaunchTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(LaunchFileTest, ReportGoesIntoFn)
{
    const FileCase &c = GetParam();
    ASSERT_TRUE(WriteInto(dir_.folder, kDrivesIni, kOneDrive));
    ASSERT_TRUE(WriteInto(dir_.folder, "report.out", "[Host]\r\nkept=1\r\n"));
    std::vector<std::string> before = FolderEntries(dir_.folder);

    /* A full path: the profile calls of the INI mode would take a bare name
     * to mean a file in the Windows folder. */
    RunResult run = testhost::Run(LaunchWith(std::string("W=0 X=0 Y=0 X2=0 Y2=0 A=0 F=") +
                                             c.flags + " FN=" + InFolder("report.out")));

    ASSERT_TRUE(Finished(run));
    EXPECT_EQ(0u, run.exitCode);
    EXPECT_TRUE(run.boxes.empty()) << run.boxes[0];
    EXPECT_EQ(before, FolderEntries(dir_.folder)) << "no other file is written";
    std::string report = ReadWholeFile(InFolder("report.out"));
    EXPECT_EQ("1", ReadIniString(InFolder("report.out"), "Host", "kept"))
        << "a file launch adds to FN, it does not delete it first:\n" << report;
    if (c.html) {
        EXPECT_NE(std::string::npos, report.find("<html><body>\r\n")) << report;
        EXPECT_EQ("", ReadIniSection(InFolder("report.out"), "Settings")) << report;
    } else {
        EXPECT_EQ(std::string::npos, report.find("<html>")) << report;
        EXPECT_NE("", ReadIniSection(InFolder("report.out"), "Settings")) << report;
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, LaunchFileTest, ::testing::ValuesIn(kFileCases),
                         [](const ::testing::TestParamInfo<FileCase> &info) {
                             return std::string(info.param.name);
                         });

/* Where FN puts the file: any full path within 259 characters, however
 * long its folder (the temporary file beside it has a longer name); a name
 * with a drive but no folder in the current folder of that drive, as the
 * profile calls and every file call take it; only a name without folder or
 * drive in the Windows folder (INI). */
enum class Fn { LongFolder, DriveRelative, BareName };

struct PlaceCase {
    const char *name;
    Fn fn;
    bool html;
};

const PlaceCase kPlaceCases[] = {
    {"HtmlInALongFolder", Fn::LongFolder, true},
    {"IniInALongFolder", Fn::LongFolder, false},
    {"HtmlDriveRelative", Fn::DriveRelative, true},
    {"IniDriveRelative", Fn::DriveRelative, false},
    {"IniBareName", Fn::BareName, false},
};

void PrintTo(const PlaceCase &c, std::ostream *out)
{
    *out << c.name;
}

class LaunchPlaceTest : public LaunchTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(LaunchPlaceTest, FnIsWrittenWhereItNamesTheFile)
{
    const PlaceCase &c = GetParam();
    const std::string leaf = c.html ? "r5.htm" : "r5.ini";
    char windows[MAX_PATH];
    ASSERT_NE(0u, GetWindowsDirectoryA(windows, sizeof windows));
    std::string fn, file;
    switch (c.fn) {
    case Fn::LongFolder: {
        std::string folder = dir_.folder;
        while (folder.size() < 240)
            ASSERT_TRUE(MakeFolder(folder += "\\a-folder-name-of-some-length"));
        fn = file = folder + "\\" + leaf;
        ASSERT_LE(fn.size(), 259u);
        break;
    }
    case Fn::DriveRelative:
        fn = dir_.folder.substr(0, 2) + leaf;
        file = InFolder(leaf.c_str());
        break;
    case Fn::BareName:
        fn = "talvidra-place-r5.ini";
        file = std::string(windows) + "\\" + fn;
        DeleteFileA(file.c_str());
        break;
    }
    ASSERT_TRUE(WriteInto(dir_.folder, kDrivesIni, kOneDrive));
    const std::vector<std::string> windowsBefore = FolderEntries(windows);
    Launch launch = LaunchWith(std::string("W=0 X=0 Y=0 X2=0 Y2=0 A=0 F=") +
                               (c.html ? "40000000" : "20000000") + " FN=" + fn);
    launch.currentDir = dir_.folder;

    RunResult run = testhost::Run(launch);

    const std::string report = ReadWholeFile(file);
    const std::vector<std::string> beside = FolderEntries(file.substr(0, file.rfind('\\')));
    if (c.fn == Fn::BareName)
        DeleteFileA(file.c_str());
    ASSERT_TRUE(Finished(run));
    EXPECT_EQ(0u, run.exitCode);
    EXPECT_TRUE(run.boxes.empty()) << run.boxes[0];
    if (c.html) {
        EXPECT_EQ(0u, report.find("<html><body>\r\n")) << file << ": " << report;
    } else {
        EXPECT_NE(std::string::npos, report.find("bDrive0_SmartInfoAvailable=1"))
            << file << ": " << report;
    }
    for (const std::string &name : beside)
        EXPECT_NE(0u, name.find("~TV")) << "a temporary file is left: " << name;
    if (c.fn != Fn::BareName) {
        EXPECT_EQ(windowsBefore, FolderEntries(windows)) << "nothing goes into the Windows folder";
    }
}

INSTANTIATE_TEST_SUITE_P(Names, LaunchPlaceTest, ::testing::ValuesIn(kPlaceCases),
                         [](const ::testing::TestParamInfo<PlaceCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(LaunchTest, HtmlLaunchTwiceAppendsTheSecondReport)
{
    const std::string tail = "W=0 X=0 Y=0 X2=0 Y2=0 A=0 F=40000000 FN=report.htm";
    RunResult first = testhost::Run(LaunchWith(tail));
    ASSERT_TRUE(Finished(first));
    std::string once = ReadWholeFile(InFolder("report.htm"));
    ASSERT_FALSE(once.empty());

    RunResult second = testhost::Run(LaunchWith(tail));

    ASSERT_TRUE(Finished(second));
    EXPECT_EQ(0u, second.exitCode);
    EXPECT_EQ(once + once, ReadWholeFile(InFolder("report.htm")));
}

TEST_F(LaunchTest, LongFnIsCutTo259Characters)
{
    /* The first 259 characters name a file in the test's folder; thousands
     * more follow. */
    std::string kept = dir_.folder + "\\";
    kept.append(259 - kept.size(), 'n');
    std::string fn = kept + std::string(5000, 'x');

    RunResult run = testhost::Run(LaunchWith("W=0 X=0 Y=0 X2=0 Y2=0 A=0 F=40000000 FN=" + fn));

    ASSERT_TRUE(Finished(run));
    EXPECT_EQ(0u, run.exitCode);
    EXPECT_TRUE(run.boxes.empty()) << run.boxes[0];
    EXPECT_NE(std::string::npos, ReadWholeFile(kept).find("<html><body>"));
}

/* FN is cut to 259 characters: a name the Windows folder cannot hold. */
TEST_F(LaunchTest, LongFnThatNamesNoFileEndsWithTheFailureCode)
{
    RunResult run = testhost::Run(LaunchWith("W=0 X=0 Y=0 X2=0 Y2=0 A=0 F=20000000 FN=" +
                                   std::string(8000, 'y')));

    ASSERT_TRUE(Finished(run));
    EXPECT_EQ(1u, run.exitCode);
    EXPECT_TRUE(run.boxes.empty()) << run.boxes[0];
}

/* "tulip2": an HTML report into output.htm of the current folder, deleted
 * first, so a second run leaves one report. */
TEST_F(LaunchTest, Tulip2ReplacesOutputHtmInTheCurrentFolder)
{
    std::string current = InFolder("current");
    ASSERT_TRUE(MakeFolder(current));
    std::string output = PathIn(current, "output.htm");
    ASSERT_TRUE(WriteWholeFile(output, kOldContent));
    Launch launch = LaunchWith("tulip2");
    launch.currentDir = current;

    RunResult first = testhost::Run(launch);

    ASSERT_TRUE(Finished(first));
    EXPECT_EQ(0u, first.exitCode);
    EXPECT_TRUE(first.boxes.empty()) << first.boxes[0];
    std::string once = ReadWholeFile(output);
    EXPECT_EQ(std::string::npos, once.find(kOldContent)) << once;
    EXPECT_EQ(0u, once.find("<html><body>\r\n")) << once;
    EXPECT_FALSE(FileExists(InFolder("output.htm"))) << "not in the module's folder";

    RunResult second = testhost::Run(launch);

    ASSERT_TRUE(Finished(second));
    EXPECT_EQ(once, ReadWholeFile(output));
}

/* "tulip3": INI results into c:\object.ini, deleted first. */
TEST_F(LaunchTest, Tulip3ReplacesObjectIni)
{
    const std::string objectIni = "c:\\object.ini";
    ASSERT_TRUE(WriteInto(dir_.folder, kDrivesIni, kOneDrive));
    ASSERT_TRUE(WriteWholeFile(objectIni, "[Old]\r\nbStale=1\r\n"));

    RunResult run = testhost::Run(LaunchWith("TULIP3"));

    std::string results = ReadWholeFile(objectIni);
    DeleteFileA(objectIni.c_str());
    ASSERT_TRUE(Finished(run));
    EXPECT_EQ(0u, run.exitCode);
    EXPECT_TRUE(run.boxes.empty()) << run.boxes[0];
    EXPECT_EQ(std::string::npos, results.find("bStale")) << results;
    EXPECT_NE(std::string::npos, results.find("[Settings]")) << results;
}

} // namespace
