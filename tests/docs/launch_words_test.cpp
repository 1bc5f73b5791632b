/* launch_words_test.cpp - the launch words, both ways: every word of the
 * table under "### Launch words" (command-line.md) is taken by the program
 * (it shows no refusal box), and every constant string of the program's
 * data that it takes as its whole command-line tail is a word of that
 * table. Each candidate is tried as the program's tail. */
#include <memory>
#include <set>
#include <string>

#include "program_strings.h"
#include "reference_fixture.h"

using namespace testhost;

namespace {

const char kLaunchWordsHeading[] = "### Launch words";
const UINT kRefusalText = 3000;
const UINT kWindowTitle = 3001;
/* Launch words are probed this many programs at a time. */
const size_t kProbesAtOnce = 16;
/* The probed tails are split into this many cases, which the test's CTest
 * shards run side by side, each with a Wine server of its own: one server
 * starts the probes only so fast. */
const int kWordSlices = 6;

class LaunchWords : public ReferenceDrift, public ::testing::WithParamInterface<int> {};

/* Slice GetParam() of the tails: every kWordSlices-th one. */
TEST_P(LaunchWords, BothWays)
{
    const std::vector<std::string> documented = TableWords(reference_, kLaunchWordsHeading);
    ASSERT_FALSE(documented.empty())
        << "no table under \"" << kLaunchWordsHeading << "\" in " << DOCS_DIR;
    std::set<std::string> tails(documented.begin(), documented.end());
    ASSERT_EQ(0u, tails.count("")) << "a row of the launch words table names no `word`";
    size_t constantWords = 0;
    for (const std::string &text : ProgramConstantStrings(TALVIDRA_SIM_EXE)) {
        constantWords += tails.count(text);
        tails.insert(text);
    }
    ASSERT_NE(0u, constantWords) << "none of the table's words is among the constant strings "
                                    "read from " << TALVIDRA_SIM_EXE << ": the reading is broken";

    ProgramFolder dir;
    ASSERT_TRUE(PrepareProgramFolder(TALVIDRA_SIM_EXE, &dir));
    const std::string refusal = ProgramString(dir.program.c_str(), kRefusalText);
    const std::string title = ProgramString(dir.program.c_str(), kWindowTitle);
    ASSERT_NE("", refusal);

    /* Each tail runs until the program shows a box (answered at once), shows
     * its report window (closed then) or ends. A program takes about two
     * seconds to end after its box, so a batch is answered first and then
     * waited for. */
    std::map<std::string, bool> taken;
    std::vector<std::string> pending;
    int index = 0;
    for (const std::string &tail : tails) {
        if (index++ % kWordSlices == GetParam())
            pending.push_back(tail);
    }
    for (size_t first = 0; first < pending.size(); first += kProbesAtOnce) {
        std::vector<std::unique_ptr<Program>> batch;
        for (size_t i = first; i < pending.size() && i < first + kProbesAtOnce; ++i)
            batch.emplace_back(new Program(LaunchOf(dir.program, pending[i])));
        for (size_t i = 0; i < batch.size(); ++i) {
            Program &program = *batch[i];
            SCOPED_TRACE(pending[first + i]);
            HWND window = nullptr;
            ASSERT_TRUE(program.WaitUntil(
                [&] {
                    return !program.boxes().empty() || !program.running() ||
                           (window = program.FindWindowTitled(title.c_str())) != nullptr;
                },
                "a box, its report window or its end"));
            if (window)
                PostMessageA(window, WM_CLOSE, 0, 0);
        }
        for (size_t i = 0; i < batch.size(); ++i) {
            Program &program = *batch[i];
            const std::string &tail = pending[first + i];
            SCOPED_TRACE(tail);
            ASSERT_TRUE(program.WaitForExit());
            bool refused = false;
            for (const MessageBoxSeen &box : program.boxes())
                refused = refused || box.text == refusal;
            taken[tail] = !refused;
        }
    }

    const std::set<std::string> inTable(documented.begin(), documented.end());
    ::testing::Message refusedWords, unlistedWords;
    bool drift = false;
    for (const auto &probe : taken) {
        if (inTable.count(probe.first) && !probe.second) {
            refusedWords << " \"" << probe.first << "\"";
            drift = true;
        }
        if (!inTable.count(probe.first) && probe.second) {
            unlistedWords << " \"" << probe.first << "\"";
            drift = true;
        }
    }
    EXPECT_FALSE(drift) << "the table under \"" << kLaunchWordsHeading << "\" in " << DOCS_DIR
                        << " has words the program refuses:" << refusedWords
                        << "\nand lacks words the program takes:" << unlistedWords;
}

INSTANTIATE_TEST_SUITE_P(Slices, LaunchWords, ::testing::Range(0, kWordSlices),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return "Slice" + std::to_string(info.param);
                         });

} // namespace
