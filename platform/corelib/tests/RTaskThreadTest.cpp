#include "platform/corelib/RTaskThread.h"
#include "platform/corelib/RMutex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <string>
#include <thread>
#include <vector>

namespace {

using Zq::RTaskThread;

// A gate that holds a function until the test opens it (testsupport's
// TestGate brings Qt, which this library's tests do without).
class TestGate
{
public:
    explicit TestGate(bool open)
        : m_open(open)
    {}
    void open() ZQ_EXCLUDES(m_mutex)
    {
        {
            Zq::RMutexLocker lock(m_mutex);
            m_open = true;
        }
        m_changed.notify_all();
    }
    // Counts the arrival, then waits until the gate is open.
    void pass() ZQ_EXCLUDES(m_mutex)
    {
        Zq::RUniqueLock lock(m_mutex);
        ++m_arrived;
        m_changed.notify_all();
        lock.wait(m_changed, [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return m_open; });
    }
    bool waitArrived(int count) ZQ_EXCLUDES(m_mutex)
    {
        Zq::RUniqueLock lock(m_mutex);
        return lock.wait_for(m_changed, std::chrono::seconds(30),
                             [this, count]()
                                 ZQ_NO_THREAD_SAFETY_ANALYSIS { return m_arrived >= count; });
    }

private:
    Zq::RMutex m_mutex;
    std::condition_variable m_changed;
    bool m_open ZQ_GUARDED_BY(m_mutex);
    int m_arrived ZQ_GUARDED_BY(m_mutex) = 0;
};

// Written by the queue's thread only, read once it has ended.
TEST(RTaskThread, RunsInOrderOnOneThreadOfItsOwnBetweenItsHooks)
{
    std::vector<std::string> seen;
    std::thread::id start, end;
    std::vector<std::thread::id> ran;
    RTaskThread::Hooks hooks;
    hooks.atStart = [&] {
        start = std::this_thread::get_id();
        seen.push_back("start");
    };
    hooks.atEnd = [&] {
        end = std::this_thread::get_id();
        seen.push_back("end");
    };
    RTaskThread queue(hooks);
    EXPECT_FALSE(queue.onThread());
    std::atomic<bool> onIt{false};
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(queue.post([&, i] {
            seen.push_back(std::to_string(i));
            ran.push_back(std::this_thread::get_id());
            if (queue.onThread())
                onIt.store(true);
        }));
    TestGate last(false);
    queue.post([&] { last.open(); });
    last.pass();
    queue.stop();

    std::vector<std::string> expected = {"start"};
    for (int i = 0; i < 50; ++i)
        expected.push_back(std::to_string(i));
    expected.push_back("end");
    EXPECT_EQ(seen, expected);
    EXPECT_NE(start, std::this_thread::get_id());
    EXPECT_EQ(start, end);
    for (std::thread::id id : ran)
        EXPECT_EQ(id, start);
    EXPECT_TRUE(onIt.load());
    EXPECT_FALSE(queue.post([] {}));
}

TEST(RTaskThread, AStopDropsWhatHasNotBegunAndLetsTheFunctionUnderWayFinish)
{
    RTaskThread queue;
    TestGate hold(false);
    std::atomic<bool> firstDone{false}, laterRan{false};
    const auto stopped = queue.stopped();
    queue.post([&] {
        hold.pass();
        firstDone.store(true);
    });
    queue.post([&] { laterRan.store(true); });
    queue.post([&] { laterRan.store(true); });
    ASSERT_TRUE(hold.waitArrived(1));
    EXPECT_FALSE(stopped->load());

    RTaskThread::Released released = queue.stopAndRelease();
    EXPECT_TRUE(stopped->load());
    EXPECT_FALSE(queue.post([&] { laterRan.store(true); }));
    ASSERT_TRUE(released.thread.joinable());
    EXPECT_FALSE(released.finished());
    hold.open();
    released.thread.join();
    EXPECT_TRUE(released.finished());
    EXPECT_TRUE(firstDone.load());
    EXPECT_FALSE(laterRan.load());
    queue.stop(); // nothing left to wait for
}

TEST(RTaskThread, AFunctionMayStopItsOwnQueue)
{
    std::atomic<int> ran{0};
    {
        RTaskThread queue;
        TestGate hold(false), stopped(false);
        queue.post([&] {
            hold.pass();
            queue.stop(); // does not wait for itself
            ran.fetch_add(1);
            stopped.open();
        });
        ASSERT_TRUE(hold.waitArrived(1));
        EXPECT_TRUE(queue.post([&] { ran.fetch_add(100); }));
        hold.open();
        stopped.pass();
        EXPECT_FALSE(queue.post([&] { ran.fetch_add(100); }));
    } // the end joins the thread
    EXPECT_EQ(ran.load(), 1);
}

// Both stops return only once the function under way has finished; neither
// joins a thread the other joined.
TEST(RTaskThread, StopsFromTwoThreadsBothWaitForTheEnd)
{
    for (int round = 0; round < 20; ++round) {
        RTaskThread queue;
        TestGate begun(false);
        std::atomic<bool> finished{false};
        const auto stopped = queue.stopped();
        queue.post([&] {
            begun.open();
            // Until a stop has begun: it then waits for this function.
            while (!stopped->load())
                std::this_thread::yield();
            finished.store(true);
        });
        begun.pass();
        std::atomic<int> sawFinished{0};
        auto stopper = [&] {
            queue.stop();
            if (finished.load())
                sawFinished.fetch_add(1);
        };
        std::thread a(stopper), b(stopper);
        a.join();
        b.join();
        EXPECT_EQ(sawFinished.load(), 2) << round;
        EXPECT_FALSE(queue.post([] {}));
    }
}

TEST(RTaskThread, AStopBeforeAnyWorkStartsNoThread)
{
    RTaskThread queue;
    queue.stop();
    EXPECT_FALSE(queue.post([] {}));
    RTaskThread::Released released = queue.stopAndRelease();
    EXPECT_FALSE(released.thread.joinable());
    EXPECT_TRUE(released.finished());
}

} // namespace
