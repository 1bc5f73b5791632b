/* unix_side.cpp - what other users of the machine do to the files a program
 * writes, from Wine's Unix side: remove them, or plant links beside them.
 * Wine gives the Windows side no call that makes a symbolic link (and its
 * file calls go through one), so the tests run the Unix system's own tools;
 * Wine starts a Unix program named by its Z: path like a Windows one, but
 * the handle it gives for it tells neither its end nor its exit code: each
 * helper waits for the result in the file system instead. */
#include "test_host.h"

namespace testhost {

namespace {

/* A bound against a tool that never does its work, not a measure: on a
 * loaded machine Wine may take seconds to start one. */
const DWORD kUnixToolMs = 60000;

/* Starts /bin/<tool> with the arguments (each quoted), then waits until
 * done() holds. */
::testing::AssertionResult RunUnixTool(const char *tool, const std::vector<std::string> &args,
                                       const std::function<bool()> &done)
{
    const std::string program = std::string("Z:\\bin\\") + tool;
    std::string commandLine = tool;
    for (const std::string &arg : args)
        commandLine += " \"" + arg + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
        return ::testing::AssertionFailure()
               << "cannot start " << program << ", error " << GetLastError();
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    for (DWORD start = GetTickCount(); GetTickCount() - start < kUnixToolMs; Sleep(20))
        if (done())
            return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << commandLine << " did not do its work";
}

} // namespace

::testing::AssertionResult RemoveFromUnixSide(const std::string &path)
{
    const std::string unixPath = UnixPathOf(path);
    if (unixPath.empty())
        return ::testing::AssertionFailure() << "no Unix path for " << path;
    /* Nothing to wait for: a tool started for nothing could still be
     * running when the caller makes a new entry under the name. */
    if (!EntryExists(path))
        return ::testing::AssertionSuccess();
    return RunUnixTool("rm", {"-rf", unixPath}, [&] { return !EntryExists(path); });
}

::testing::AssertionResult MakeSymbolicLink(const std::string &link, const std::string &target)
{
    const std::string unixLink = UnixPathOf(link);
    const std::string unixTarget = UnixPathOf(target);
    if (unixLink.empty() || unixTarget.empty())
        return ::testing::AssertionFailure() << "no Unix path for " << link << " or " << target;
    return RunUnixTool("ln", {"-s", unixTarget, unixLink}, [&] { return EntryExists(link); });
}

::testing::AssertionResult MakeHardLink(const std::string &link, const std::string &target)
{
    if (!CreateHardLinkA(link.c_str(), target.c_str(), nullptr))
        return ::testing::AssertionFailure()
               << "linking " << link << " to " << target << " failed, error " << GetLastError();
    return ::testing::AssertionSuccess();
}

} // namespace testhost
