// The turn at an output file, in-process: threads stand for copies of the
// module (a mutex belongs to a thread). One identity makes them wait for
// each other, another does not (target_test shows that one file has
// one identity however named); a turn left by a copy that ended without
// releasing it is free at once; and a copy that waits in vain has no turn.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

#include "target_file/turn.h"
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

TEST(OutputFileLock, SameIdentityWaits)
{
    const std::string identity = "V43000000I00000000005188C3\\REPORT.HTM";
    Holder holder(identity);
    ASSERT_TRUE(holder.owned());
    EXPECT_FALSE(TurnGot(identity, kShortWaitMs));
    EXPECT_TRUE(TurnGot("V43000000I00000000005188C3\\REPORT.INI", kShortWaitMs));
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

TEST(OutputFileLock, WaitInVainHasNoTurn)
{
    const std::string identity = WorkFile("lock-timeout.htm");
    Holder holder(identity);
    ASSERT_TRUE(holder.owned());
    EXPECT_FALSE(TurnGot(identity, kShortWaitMs));
}

} // namespace
