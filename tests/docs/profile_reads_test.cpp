/* profile_reads_test.cpp - every profile file, section and key the module
 * reads while it writes the HTML report and the INI results on the sample
 * machines and opens its own window is named in a code span somewhere in
 * docs/. The reads come from Wine's profile channel (WINEDEBUG=+profile for
 * the module; the trace reaches PROFILE_TRACE_FILE through
 * run_with_trace.sh); a numbered line of a section ("1", "2", ...) counts
 * with its section. */
#include "profile_trace.h"
#include "reference_fixture.h"

using namespace testhost;

namespace {

const UINT kWindowTitle = 3001;

/* The part of the profile trace written since the previous call. */
class ProfileTrace {
public:
    ProfileTrace() : seen_(ReadWholeFile(PROFILE_TRACE_FILE).size()) {}
    std::vector<ProfileRead> NewReads()
    {
        const std::string trace = ReadWholeFile(PROFILE_TRACE_FILE);
        const size_t from = seen_ < trace.size() ? seen_ : trace.size();
        seen_ = trace.size();
        return ProfileReads(trace.substr(from));
    }

private:
    size_t seen_;
};

Launch Traced(Launch launch)
{
    launch.env.push_back({"WINEDEBUG", "+profile"});
    return launch;
}

bool IsNumber(const std::string &text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

TEST_F(ReferenceDrift, ProfileKeysTheModuleReads)
{
    ASSERT_TRUE(FileExists(PROFILE_TRACE_FILE))
        << PROFILE_TRACE_FILE << " is missing: run this test through tests/docs/run_with_trace.sh";
    ProfileTrace trace;
    std::map<ProfileRead, std::string> reads;
    auto take = [&](const std::string &where) {
        const std::vector<ProfileRead> seen = trace.NewReads();
        for (const ProfileRead &read : seen)
            reads.insert(std::make_pair(read, where));
        return seen;
    };

    for (const std::string &machine : machines_) {
        SCOPED_TRACE(machine);
        ProgramFolder dir;
        ASSERT_TRUE(PrepareMachine(machine, &dir));
        ASSERT_TRUE(RunsCleanly(Traced(
            LaunchOf(dir.program, FileLaunch(kHtmlFlags, PathIn(dir.folder, "report.htm"))))));
        bool markupRead = false;
        for (const ProfileRead &read : take("HTML report of " + machine))
            markupRead = markupRead || read.file == kMarkupIni;
        ASSERT_TRUE(markupRead) << "the trace shows no read of " << kMarkupIni
                                << " during an HTML report";
        ASSERT_TRUE(RunsCleanly(Traced(
            LaunchOf(dir.program, FileLaunch(kIniFlags, PathIn(dir.folder, "results.ini"))))));
        take("INI results of " + machine);
    }

    ProgramFolder dir;
    ASSERT_TRUE(PrepareMachine(machines_.front(), &dir));
    Program window(Traced(LaunchOf(dir.program, kOwnWindowLaunch)));
    HWND frame = nullptr;
    ASSERT_TRUE(
        window.WaitForWindow(ProgramString(dir.program.c_str(), kWindowTitle).c_str(), &frame));
    PostMessageA(frame, WM_CLOSE, 0, 0);
    ASSERT_TRUE(window.WaitForExit());
    take("own window on " + machines_.front());

    Unnamed unnamed(reference_);
    for (const auto &read : reads) {
        const std::string where = read.second + ", " + read.first.file + " [" +
                                  read.first.section + "] " + read.first.key;
        unnamed.Check(read.first.file, where);
        unnamed.Check(read.first.section, where);
        if (!IsNumber(read.first.key))
            unnamed.Check(read.first.key, where);
    }
    EXPECT_TRUE(unnamed.None("profile files, sections and keys the module reads"));
}

} // namespace
