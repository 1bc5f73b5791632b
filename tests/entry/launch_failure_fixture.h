/* launch_failure_fixture.h - what the tests of failed file-mode and
 * host-list runs share: the earlier contents of a target, the side files a
 * run makes beside it, and the check of a failed run (exit code 1, no box,
 * one debugger line naming the sink and the cause). */
#ifndef TALVIDRA_LAUNCH_FAILURE_FIXTURE_H
#define TALVIDRA_LAUNCH_FAILURE_FIXTURE_H

#include "launch_fixture.h"

const char kHtmlFlags[] = "40000000";
const char kIniFlags[] = "20000000";
const char kEarlierIni[] =
    "[Settings]\r\nThreshold=20\r\n[HostOwn]\r\nLastRun=2026-12-18\r\nUserNote=keep this\r\n";
const char kEarlierHtml[] = "<html><body>an earlier document</body></html>\r\n";
const char kLinePrefix[] = "TALVIDRA: the report did not reach ";
const DWORD kLineArrivalMs = 300;

/* The temporary and aside files a run makes beside its target. */
inline std::vector<std::string> SideFiles(const std::string &folder)
{
    std::vector<std::string> side;
    for (const std::string &name : testhost::FolderEntries(folder))
        if (name.compare(0, 3, "~TV") == 0)
            side.push_back(name);
    return side;
}

inline std::string FolderOf(const std::string &path)
{
    return path.substr(0, path.find_last_of('\\'));
}

class LaunchFailureTest : public LaunchTest {
protected:
    void SetUp() override
    {
        LaunchTest::SetUp();
        ASSERT_TRUE(debug_.Listening());
        /* Three drives of 30 attributes: an HTML report of some 5.6 KB, INI
         * results of some 20 KB. */
        ASSERT_TRUE(testhost::WriteInto(dir_.folder, testhost::kDrivesIni,
                                        testhost::LargeDriveSet(3, 30)));
    }

    testhost::Launch FileLaunch(const char *flags, const std::string &file) const
    {
        return LaunchWith(std::string("W=0 X=0 Y=0 X2=0 Y2=0 A=0 F=") + flags + " FN=" + file);
    }

    /* The program's debugger lines once it has ended. */
    std::vector<std::string> LinesOf(const testhost::Program &program)
    {
        Sleep(kLineArrivalMs);
        return debug_.Of(program.processId());
    }

    /* Exit code 1, no box, and exactly the one line naming sink and cause. */
    ::testing::AssertionResult FailedWith(testhost::Program &program, const std::string &sink,
                                          const std::string &cause)
    {
        ::testing::AssertionResult ended = program.WaitForExit();
        if (!ended)
            return ended;
        const std::vector<std::string> lines = LinesOf(program);
        const std::string expected = kLinePrefix + sink + ": " + cause;
        if (program.exitCode() != 1 || !program.boxes().empty() || lines.size() != 1 ||
            lines[0].compare(0, expected.size(), expected) != 0 || lines[0].back() != '\n')
            return ::testing::AssertionFailure()
                   << "exit code " << program.exitCode() << ", " << program.boxes().size()
                   << " box(es), " << lines.size() << " line(s)"
                   << (lines.empty() ? std::string() : ", first: " + lines[0])
                   << "; expected exit code 1 and one line starting \"" << expected << "\"";
        return ::testing::AssertionSuccess();
    }

    /* Exit code 0, no box and no line. */
    ::testing::AssertionResult EndedWhole(testhost::Program &program)
    {
        ::testing::AssertionResult ended = program.WaitForExit();
        if (!ended)
            return ended;
        const std::vector<std::string> lines = LinesOf(program);
        if (program.exitCode() != 0 || !program.boxes().empty() || !lines.empty())
            return ::testing::AssertionFailure()
                   << "exit code " << program.exitCode() << ", " << program.boxes().size()
                   << " box(es), " << lines.size() << " line(s)"
                   << (lines.empty() ? std::string() : ": " + lines[0]);
        return ::testing::AssertionSuccess();
    }

    /* The run failed with the cause and left the target as it was, or
     * (cause nullptr) ended whole: the target holds the earlier content,
     * then the whole report of the drives up to lastDrive. */
    ::testing::AssertionResult FailedOrWhole(testhost::Program &program, const std::string &target,
                                             const char *cause, bool html, int lastDrive)
    {
        const std::string earlier = html ? kEarlierHtml : kEarlierIni;
        if (cause) {
            ::testing::AssertionResult failed = FailedWith(program, target, cause);
            if (!failed)
                return failed;
            if (testhost::ReadWholeFile(target) != earlier)
                return ::testing::AssertionFailure() << "the target is not as it was";
            return ::testing::AssertionSuccess();
        }
        ::testing::AssertionResult whole = EndedWhole(program);
        if (!whole)
            return whole;
        const std::string after = testhost::ReadWholeFile(target);
        const std::string drive = std::to_string(lastDrive);
        const bool kept = html ? after.compare(0, earlier.size(), earlier) == 0 &&
                                     after.size() - 16 == after.rfind("</body></html>\r\n") &&
                                     after.find("Drive " + drive + "\r\n") != std::string::npos
                               : testhost::ReadIniString(target, "HostOwn", "UserNote") ==
                                         "keep this" &&
                                     testhost::ReadIniString(target, "Settings",
                                                             ("bDrive" + drive +
                                                              "_SmartInfoAvailable")
                                                                 .c_str()) == "1";
        if (!kept)
            return ::testing::AssertionFailure()
                   << "not the earlier content and the whole report: " << after.substr(0, 300);
        return ::testing::AssertionSuccess();
    }

    testhost::DebugLines debug_;
};

#endif
