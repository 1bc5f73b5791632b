// The turn at an output file, in-process: threads stand for copies of the
// module (a mutex belongs to a thread). The same file however spelled makes
// them wait for each other, another file does not; a turn left by a copy
// that ended without releasing it is free at once; and a copy that waits in
// vain goes on without the turn and says so to the debugger.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

#include "entry/output_lock.h"
#include "test_paths.h"

namespace {

const DWORD kShortWaitMs = 300;
const DWORD kLongWaitMs = 60000;

/* A thread that holds the turn at a file until told to let go. */
class Holder {
public:
    explicit Holder(const std::string &file)
        : held_(CreateEventA(NULL, TRUE, FALSE, NULL)), release_(CreateEventA(NULL, TRUE, FALSE, NULL))
    {
        thread_ = std::thread([this, file] {
            OutputFileLock lock(file.c_str(), 0);
            owned_ = lock.owned();
            SetEvent(held_);
            WaitForSingleObject(release_, INFINITE);
            released_ = true;
        });
        WaitForSingleObject(held_, INFINITE);
    }
    ~Holder()
    {
        Release();
        CloseHandle(held_);
        CloseHandle(release_);
    }
    void Release()
    {
        SetEvent(release_);
        if (thread_.joinable())
            thread_.join();
    }
    bool owned() const { return owned_; }
    bool released() const { return released_; }

private:
    HANDLE held_, release_;
    std::atomic<bool> owned_{false}, released_{false};
    std::thread thread_;
};

/* Whether another copy gets the turn at file within the wait. */
bool TurnGot(const std::string &file, DWORD waitMs)
{
    bool owned = false;
    std::thread copy([&] {
        OutputFileLock lock(file.c_str(), waitMs);
        owned = lock.owned();
    });
    copy.join();
    return owned;
}

std::string WorkFile(const char *name)
{
    return std::string(TEST_WORK_DIR) + "\\" + name;
}

TEST(OutputFileLock, SameFileHoweverSpelledWaits)
{
    const std::string file = WorkFile("Lock Test.htm");
    CreateDirectoryA(WorkFile("lock").c_str(), NULL);
    char current[MAX_PATH];
    GetCurrentDirectoryA(sizeof current, current);
    SetCurrentDirectoryA(TEST_WORK_DIR);
    const struct {
        std::string spelling;
        bool same;
    } cases[] = {
        {file, true},
        {WorkFile("LOCK TEST.HTM"), true},
        {WorkFile("lock\\..\\.\\lock test.htm"), true},
        {"Lock Test.htm", true},
        {WorkFile("Lock Test.ini"), false},
        {WorkFile("lock\\Lock Test.htm"), false},
    };
    Holder holder(file);
    ASSERT_TRUE(holder.owned());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.spelling);
        EXPECT_EQ(!c.same, TurnGot(c.spelling, kShortWaitMs));
    }
    SetCurrentDirectoryA(current);
}

TEST(OutputFileLock, NextCopyGetsTheTurnWhenTheFirstLetsGo)
{
    const std::string file = WorkFile("lock-release.htm");
    Holder holder(file);
    ASSERT_TRUE(holder.owned());
    std::atomic<bool> releasedFirst{false};
    bool owned = false;
    std::thread copy([&] {
        OutputFileLock lock(file.c_str(), kLongWaitMs);
        owned = lock.owned();
        releasedFirst = holder.released();
    });
    Sleep(kShortWaitMs);
    holder.Release();
    copy.join();
    EXPECT_TRUE(owned);
    EXPECT_TRUE(releasedFirst) << "the turn came before the holder let go";
    EXPECT_TRUE(TurnGot(file, 0)) << "the second copy released its turn too";
}

TEST(OutputFileLock, TurnOfACopyThatEndedWithoutReleasingIsFree)
{
    const std::string file = WorkFile("lock-abandoned.htm");
    std::thread ended([&] {
        /* The copy ends (its thread exits) while it holds the turn. */
        OutputFileLock *lock = new OutputFileLock(file.c_str(), 0);
        ASSERT_TRUE(lock->owned());
    });
    ended.join();
    EXPECT_TRUE(TurnGot(file, 0));
}

/* Catches the debugger lines the process writes (OutputDebugStringA raises
 * DBG_PRINTEXCEPTION_C for a debugger to see). */
std::string *debugLines = nullptr;

LONG CALLBACK CatchDebugLine(EXCEPTION_POINTERS *info)
{
    const EXCEPTION_RECORD *record = info->ExceptionRecord;
    if (record->ExceptionCode == DBG_PRINTEXCEPTION_C && record->NumberParameters >= 2 &&
        debugLines)
        debugLines->append((const char *)record->ExceptionInformation[1],
                           (size_t)record->ExceptionInformation[0]);
    return EXCEPTION_CONTINUE_SEARCH;
}

TEST(OutputFileLock, WaitInVainGoesOnAndSaysSo)
{
    const std::string file = WorkFile("lock-timeout.htm");
    Holder holder(file);
    ASSERT_TRUE(holder.owned());
    std::string lines;
    debugLines = &lines;
    PVOID handler = AddVectoredExceptionHandler(1, CatchDebugLine);

    const bool owned = TurnGot(file, kShortWaitMs);

    RemoveVectoredExceptionHandler(handler);
    debugLines = nullptr;
    EXPECT_FALSE(owned);
    EXPECT_NE(std::string::npos, lines.find("TALVIDRA: another copy kept its turn too long at " +
                                            file + "; the report is written without the turn\n"))
        << lines;
}

} // namespace
