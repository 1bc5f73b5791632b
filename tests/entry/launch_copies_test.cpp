/* launch_copies_test.cpp - copies of the module started together into one
 * output file. Each copy surveys a machine of its own (three drives of 30
 * attributes, attribute IDs of its own), so every key and every document
 * shows which copy wrote it. A copy alone gives the reference: together,
 * the copies must leave in an INI results file every key of every copy,
 * and in an HTML file one whole document per copy, one after the other,
 * each byte for byte what the copy writes alone. The hidden words delete
 * their fixed file first: copies of them leave one copy's whole report.
 * Copies that name one file differently (its 8.3 name, a bare INI name and
 * the Windows folder's file, another drive letter) take turns just the same. */
#include <algorithm>
#include <map>
#include <memory>

#include "launch_fixture.h"

using namespace testhost;

namespace {

const int kCopies = 3;
/* Rounds of copies started together; one round of copies that name the
 * file differently already loses keys when their turns are not shared. */
const int kRounds = 3;
const int kSpellingRounds = 1;
const int kDrives = 3;
const int kAttributes = 30;

/* Drive-level keys are the same for every copy; the attribute IDs are not. */
std::string MachineOfCopy(int copy)
{
    std::string machine = "[Machine]\r\nFamily=NT\r\n";
    for (int drive = 0; drive < kDrives; ++drive) {
        machine += "[PhysicalDrive" + std::to_string(drive) + "]\r\n";
        for (int slot = 0; slot < kAttributes; ++slot)
            machine += "Attr" + std::to_string(slot) + "=" +
                       std::to_string(copy * kAttributes + slot + 1) + " 0x33 100 100 36\r\n";
    }
    return machine;
}

using Keys = std::map<std::string, std::string>;

Keys ResultKeys(const std::string &file)
{
    Keys keys;
    const std::string section = ReadIniSection(file, "Settings");
    for (size_t at = 0, end; (end = section.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string line = section.substr(at, end - at);
        const size_t equals = line.find('=');
        keys[line.substr(0, equals)] = equals == std::string::npos ? "" : line.substr(equals + 1);
    }
    return keys;
}

/* The file is the documents one after the other, in any order. */
::testing::AssertionResult IsEachDocumentOnce(const std::string &file,
                                              std::vector<std::string> documents)
{
    size_t at = 0;
    while (!documents.empty()) {
        auto next = documents.begin();
        while (next != documents.end() && file.compare(at, next->size(), *next) != 0)
            ++next;
        if (next == documents.end())
            return ::testing::AssertionFailure()
                   << "no copy's whole document starts at byte " << at << " of " << file.size()
                   << ":\n" << file.substr(at, 400);
        at += next->size();
        documents.erase(next);
    }
    if (at != file.size())
        return ::testing::AssertionFailure() << file.size() - at << " bytes after the documents";
    return ::testing::AssertionSuccess();
}

/* How the copies name the shared file. */
enum class Spelling {
    Same,        /* all alike */
    ShortName,   /* every other copy by the file's 8.3 name */
    BareName,    /* in the Windows folder: the bare name, the full path, through Z: */
    OtherDrive   /* a folder on C:, every other copy through Z: */
};

/* A launch into one file: FN with a file bit, or a hidden word whose copies
 * each delete the fixed file first and so leave the last copy's report. */
struct SinkCase {
    const char *name;
    bool html;         /* else INI results */
    const char *word;  /* nullptr: FN with the file bit */
    const char *file;  /* in the module's folder (the copies' current folder), or a full path */
    Spelling spelling;
};

const char kOtherDriveFolder[] = "C:\\talvidra-copies";

const SinkCase kSinkCases[] = {
    {"Html", true, nullptr, "report.htm", Spelling::Same},
    {"Ini", false, nullptr, "results.ini", Spelling::Same},
    {"HiddenHtml", true, "tulip2", "output.htm", Spelling::Same},
    {"HiddenIni", false, "tulip3", "c:\\object.ini", Spelling::Same},
    {"HtmlShortName", true, nullptr, "copies-long-name.htm", Spelling::ShortName},
    {"IniShortName", false, nullptr, "copies-long-name.ini", Spelling::ShortName},
    {"IniBareName", false, nullptr, "talvidra-copies.ini", Spelling::BareName},
    {"HtmlOtherDrive", true, nullptr, "report.htm", Spelling::OtherDrive},
    {"IniOtherDrive", false, nullptr, "results.ini", Spelling::OtherDrive},
};

void PrintTo(const SinkCase &c, std::ostream *out)
{
    *out << c.name;
}

class LaunchCopiesTest : public LaunchTest, public ::testing::WithParamInterface<SinkCase> {
protected:
    void SetUp() override
    {
        LaunchTest::SetUp();
        if (GetParam().spelling == Spelling::OtherDrive) {
            ASSERT_TRUE(MakeFolder(kOtherDriveFolder));
        }
    }

    void TearDown() override
    {
        if (GetParam().word || GetParam().spelling != Spelling::Same)
            DeleteFileA(SharedFile().c_str());
        if (GetParam().spelling == Spelling::OtherDrive)
            RemoveDirectoryA(kOtherDriveFolder);
    }

    std::string SharedFile() const
    {
        const char *file = GetParam().file;
        if (GetParam().spelling == Spelling::BareName) {
            char windows[MAX_PATH];
            GetWindowsDirectoryA(windows, sizeof windows);
            return PathIn(windows, file);
        }
        if (GetParam().spelling == Spelling::OtherDrive)
            return PathIn(kOtherDriveFolder, file);
        return file[1] == ':' ? std::string(file) : InFolder(file);
    }

    /* The shared file as copy `copy` names it (the file exists). */
    std::string SpellingOfCopy(int copy) const
    {
        const std::string shared = SharedFile();
        switch (GetParam().spelling) {
        case Spelling::Same:
            break;
        case Spelling::ShortName:
            if (copy % 2) {
                char shortPath[MAX_PATH] = "";
                GetShortPathNameA(shared.c_str(), shortPath, sizeof shortPath);
                EXPECT_NE(0, lstrcmpiA(shared.c_str(), shortPath)) << "no 8.3 name of " << shared;
                return shortPath;
            }
            break;
        case Spelling::BareName:
            if (copy % 3 == 0)
                return GetParam().file;
            if (copy % 3 == 1)
                return ThroughDriveZ(shared);
            break;
        case Spelling::OtherDrive:
            if (copy % 2)
                return ThroughDriveZ(shared);
            break;
        }
        return shared;
    }

    /* Copy `copy` writing its report: into file by FN, or by the hidden word. */
    Launch CopyLaunch(int copy, const char *word, const std::string &file) const
    {
        Launch launch = LaunchWith(word ? std::string(word)
                                        : std::string("W=0 X=0 Y=0 X2=0 Y2=0 A=0 F=") +
                                              (GetParam().html ? "40000000" : "20000000") +
                                              " FN=" + file);
        launch.env = {{"TALVIDRA_DRIVES", InFolder(("drives" + std::to_string(copy) + ".ini").c_str())}};
        return launch;
    }

    /* Starts the copies together and waits for all of them. */
    void RunTogether()
    {
        std::vector<std::unique_ptr<Program>> copies;
        for (int copy = 0; copy < kCopies; ++copy)
            copies.emplace_back(new Program(CopyLaunch(copy, GetParam().word, SpellingOfCopy(copy))));
        for (int copy = 0; copy < kCopies; ++copy) {
            SCOPED_TRACE("copy " + std::to_string(copy));
            ASSERT_TRUE(copies[copy]->WaitForExit());
            EXPECT_EQ(0u, copies[copy]->exitCode());
            EXPECT_TRUE(copies[copy]->boxes().empty()) << copies[copy]->boxes()[0];
        }
    }
};

TEST_P(LaunchCopiesTest, TogetherLoseNothing)
{
    const SinkCase &c = GetParam();
    std::vector<std::string> documents;
    std::vector<Keys> copyKeys;
    Keys allKeys;
    for (int copy = 0; copy < kCopies; ++copy) {
        ASSERT_TRUE(WriteInto(dir_.folder, ("drives" + std::to_string(copy) + ".ini").c_str(),
                              MachineOfCopy(copy)));
        const std::string file = InFolder(("alone" + std::to_string(copy) + ".out").c_str());
        RunResult run = testhost::Run(CopyLaunch(copy, nullptr, file));
        ASSERT_TRUE(Finished(run));
        ASSERT_EQ(0u, run.exitCode);
        if (c.html) {
            const std::string document = ReadWholeFile(file);
            ASSERT_EQ(0u, document.find("<html><body>\r\n")) << document;
            ASSERT_EQ(document.size() - 16, document.find("</body></html>\r\n")) << document;
            documents.push_back(document);
        } else {
            copyKeys.push_back(ResultKeys(file));
            ASSERT_GT(copyKeys.back().size(), (size_t)(kDrives * kAttributes * 5)) << file;
            for (const auto &key : copyKeys.back()) {
                auto known = allKeys.insert(key).first;
                ASSERT_EQ(known->second, key.second) << "copies disagree on " << key.first;
            }
        }
    }

    const std::string shared = SharedFile();
    const int rounds = c.spelling == Spelling::Same ? kRounds : kSpellingRounds;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        if (c.spelling == Spelling::Same)
            DeleteFileA(shared.c_str());
        else
            ASSERT_TRUE(WriteWholeFile(shared, "")) << "an 8.3 name needs the file";

        RunTogether();

        if (c.html && !c.word) {
            EXPECT_TRUE(IsEachDocumentOnce(ReadWholeFile(shared), documents));
        } else if (c.html) {
            const std::string file = ReadWholeFile(shared);
            EXPECT_TRUE(std::find(documents.begin(), documents.end(), file) != documents.end())
                << "not one copy's whole document:\n" << file.substr(0, 400);
        } else if (!c.word) {
            const Keys keys = ResultKeys(shared);
            EXPECT_EQ(allKeys.size(), keys.size());
            EXPECT_TRUE(keys == allKeys) << "keys lost or changed";
        } else {
            const Keys keys = ResultKeys(shared);
            EXPECT_TRUE(std::find(copyKeys.begin(), copyKeys.end(), keys) != copyKeys.end())
                << "not one copy's keys: " << keys.size() << " keys";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sinks, LaunchCopiesTest, ::testing::ValuesIn(kSinkCases),
                         [](const ::testing::TestParamInfo<SinkCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
