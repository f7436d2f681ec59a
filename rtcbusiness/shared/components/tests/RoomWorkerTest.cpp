#include "platform/corelib/RManualClock.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/shared/components/RRtcRoomWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// A manual clock whose cut-short sleeps stay inside the clock until the
// test lets them go, and that numbers the moment each one leaves.
class GateClock : public Zq::RManualClock
{
public:
    bool sleepMs(std::int64_t ms, Zq::RStopSignal &stop) override
    {
        const bool waited = RManualClock::sleepMs(ms, stop);
        if (!waited) {
            Zq::RUniqueLock lock(m_gateLock);
            m_leaving = true;
            m_gate.notify_all();
            lock.wait(m_gate, [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return m_released; });
            m_leftAt = ++m_order;
        }
        return waited;
    }
    void waitForLeaving()
    {
        Zq::RUniqueLock lock(m_gateLock);
        lock.wait(m_gate, [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return m_leaving; });
    }
    void release()
    {
        Zq::RMutexLocker guard(m_gateLock);
        m_released = true;
        m_gate.notify_all();
    }
    int stamp() { return ++m_order; }
    int leftAt() const { return m_leftAt.load(); }

private:
    Zq::RMutex m_gateLock;
    std::condition_variable m_gate;
    bool m_leaving ZQ_GUARDED_BY(m_gateLock) = false;
    bool m_released ZQ_GUARDED_BY(m_gateLock) = false;
    std::atomic<int> m_order{0};
    std::atomic<int> m_leftAt{0};
};

// A cancel returns only after the wait it cut short has left the clock, so
// the owner of the clock may retire it right after cancelling.
TEST(RoomWorkerTest, CancelReturnsAfterTheWaitLeftTheClock)
{
    GateClock clock;
    Zq::RRtc::RRtcRoomWorker worker(&clock);
    std::atomic<bool> ran{false};
    worker.post(8000, [&] { ran = true; });
    clock.waitForSleepers(1);

    std::atomic<int> cancelReturnedAt{0};
    std::atomic<bool> dropped{false};
    std::thread canceller([&] {
        dropped = worker.cancelPending();
        cancelReturnedAt = clock.stamp();
    });
    clock.waitForLeaving();
    clock.release();
    canceller.join();

    EXPECT_TRUE(dropped.load());
    EXPECT_GT(clock.leftAt(), 0);
    EXPECT_LT(clock.leftAt(), cancelReturnedAt.load());
    EXPECT_EQ(clock.sleepers(), 0);
    EXPECT_FALSE(ran.load());
}

// A job that cancels its own chain does not wait for itself.
TEST(RoomWorkerTest, AJobMayCancelItsOwnChain)
{
    Zq::RManualClock clock;
    Zq::RRtc::RRtcRoomWorker worker(&clock);
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    bool droppedInside = true;
    worker.post(0, [&] {
        const bool dropped = worker.cancelPending();
        std::lock_guard<std::mutex> guard(m);
        droppedInside = dropped;
        done = true;
        cv.notify_all();
    });
    std::unique_lock<std::mutex> lock(m);
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(30), [&] { return done; }));
    EXPECT_FALSE(droppedInside);
}

} // namespace
