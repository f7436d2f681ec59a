/*
 * Exercises the kit's event, thread, lock, clock and debug helpers with real threads. Bodies
 * running on other threads report through atomics, which the test thread polls with yield or reads
 * after a join. The polls that could hang on a broken thread end or a stuck lock carry a deadline,
 * so the checks after them fail instead. Objects shared with a thread live on the test's stack, so
 * the thread has to be finished with them before the test returns.
 */
#include "platform/webrtckit/CriticalSectionWrapper.h"
#include "platform/webrtckit/EventWrapper.h"
#include "platform/webrtckit/ThreadWrapper.h"
#include "platform/webrtckit/TickTime.h"
#include "platform/webrtckit/tsk_debug.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <pthread.h>
#include <regex>
#include <stdexcept>
#include <string>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

using namespace webrtc;

TEST(EventWrapper, OneSetReleasesOneWaitAndIsKeptUntilThen)
{
    auto ev = EventWrapper::Create();
    // A limit of 0 polls: with nothing set it returns the timeout at once.
    EXPECT_EQ(ev->Wait(0), kEventTimeout);
    ev->Set();
    ev->Set(); // not counted twice
    EXPECT_EQ(ev->Wait(0), kEventSignaled);
    EXPECT_EQ(ev->Wait(1), kEventTimeout);
}

TEST(EventWrapper, WakesAWaiterOnAnotherThread)
{
    auto ev = EventWrapper::Create();
    std::atomic<int> result{0};
    std::thread t([&] { result = ev->Wait(WEBRTC_EVENT_INFINITE); });
    // Whether this runs before or after the other thread reaches Wait does not matter, since an
    // early Set is kept.
    ev->Set();
    t.join();
    EXPECT_EQ(result, kEventSignaled);
}

namespace {
// Body that counts its calls and ends the loop at stopAfter; a negative value runs until stopped
// from outside.
struct Loop
{
    std::atomic<int> calls{0};
    std::string name;
    int stopAfter = -1;
    static bool run(void *obj)
    {
        auto *l = static_cast<Loop *>(obj);
        // The name is read on the first call only, from inside the thread, and is stored before
        // calls goes up.
        if (l->calls == 0) {
            char buf[32] = {0};
            pthread_getname_np(pthread_self(), buf, sizeof(buf));
            l->name = buf;
        }
        ++l->calls;
        // With stopAfter 5 the first four calls return true and the fifth tests 5 < 5, so the body
        // runs exactly five times.
        return l->stopAfter < 0 || l->calls < l->stopAfter;
    }
};
} // namespace

TEST(ThreadWrapper, RepeatsTheFunctionUntilItReturnsFalse)
{
    Loop loop;
    loop.stopAfter = 5;
    // Linux keeps 15 characters of a thread name plus the terminator; this one is exactly 15, so
    // it reads back uncut.
    auto t = ThreadWrapper::CreateThread(Loop::run, &loop, kNormalPriority, "ZQengineIterate");
    ASSERT_TRUE(t->Start());
    while (t->IsAlive())
        std::this_thread::yield();
    // The loop has already ended by itself here, and Stop must still report success.
    EXPECT_TRUE(t->Stop());
    EXPECT_EQ(loop.calls, 5);
    EXPECT_EQ(loop.name, "ZQengineIterate");
}

TEST(ThreadWrapper, StopJoinsARunningLoop)
{
    Loop loop;
    auto t = ThreadWrapper::CreateThread(Loop::run, &loop, kNormalPriority, "ZQengineTimer");
    ASSERT_TRUE(t->Start());
    // Waiting for three calls proves that the loop repeats before it is stopped.
    while (loop.calls < 3)
        std::this_thread::yield();
    EXPECT_TRUE(t->Stop());
    const int calls = loop.calls;
    EXPECT_FALSE(t->IsAlive());
    EXPECT_EQ(loop.calls, calls);
    // A null function is refused at creation, before a thread object exists.
    EXPECT_EQ(ThreadWrapper::CreateThread(nullptr, nullptr, kNormalPriority, "x"), nullptr);
}

namespace {
// Deletes its own thread object from inside the body.
struct SelfDeleting
{
    std::unique_ptr<ThreadWrapper> thread;
    std::atomic<bool> started{false}; // Start has returned on the test thread
    std::atomic<bool> deleted{false};
    static bool run(void *obj)
    {
        auto *s = static_cast<SelfDeleting *>(obj);
        // Until Start has returned, the test thread is still using the object, so the body only
        // idles.
        if (!s->started)
            return true;
        s->thread.reset();
        s->deleted = true;
        // True asks for another call, so the loop ends here only because the destructor marked the
        // state not alive.
        return true;
    }
};

bool throwingBody(void *obj)
{
    // Counted before the throw, so the test can tell how often the body was entered.
    ++*static_cast<std::atomic<int> *>(obj);
    throw std::runtime_error("body failed");
}
} // namespace

TEST(ThreadWrapper, DestroyedOnItsOwnThreadEndsTheLoopWithoutEndingTheProcess)
{
    SelfDeleting s;
    s.thread = ThreadWrapper::CreateThread(SelfDeleting::run, &s, kNormalPriority, "ZQselfdelete");
    ASSERT_TRUE(s.thread->Start());
    s.started = true;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!s.deleted && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    EXPECT_TRUE(s.deleted.load());
}

TEST(ThreadWrapper, AThrowingBodyEndsOnlyItsThread)
{
    std::atomic<int> calls{0};
    // Declared after calls, so it is destroyed first and its destructor can wait for a running
    // body while the counter still exists.
    auto t = ThreadWrapper::CreateThread(throwingBody, &calls, kNormalPriority, "ZQthrow");
    ASSERT_TRUE(t->Start());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (t->IsAlive() && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    EXPECT_FALSE(t->IsAlive());
    EXPECT_TRUE(t->Stop());
    EXPECT_EQ(calls, 1);
    // It can be started again after such an end.
    ASSERT_TRUE(t->Start());
    while (calls < 2 && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    EXPECT_EQ(calls, 2);
}

namespace {

// Whether a thread of this process is asleep in the kernel (state S in its
// /proc stat line, the letter after the parenthesised name).
bool sleeping(pid_t tid)
{
    std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
    std::string line;
    // A thread that has gone, or the id 0, has no such file and counts as not asleep.
    if (!std::getline(stat, line))
        return false;
    // The name may itself contain a parenthesis, so the last one is taken: in "12 (a) b) S" the
    // state follows the second.
    const std::size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'S';
}

} // namespace

TEST(CriticalSection, IsReentrantOnItsThreadAndExcludesOthers)
{
    auto cs = CriticalSectionWrapper::CreateCriticalSection();
    std::atomic<bool> otherEntered{false};
    std::atomic<pid_t> otherTid{0};
    // Declared outside the block so that it can be joined after both holds are released; a join
    // inside would wait forever.
    std::thread other;
    {
        CriticalSectionScoped outer(cs.get());
        CriticalSectionScoped inner(cs.get()); // would deadlock if not re-entrant
        other = std::thread([&] {
            // Published before the lock is tried, so that the holder can look up this thread while
            // it waits.
            otherTid = static_cast<pid_t>(::syscall(SYS_gettid));
            CriticalSectionScoped l(cs.get());
            otherEntered = true;
        });
        // The other thread asleep in the kernel has reached the lock and waits
        // there; one that got in says so.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!otherEntered.load() && !(otherTid.load() != 0 && sleeping(otherTid.load())) &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        EXPECT_TRUE(otherEntered.load() || sleeping(otherTid.load())) << "the other never waited";
        EXPECT_FALSE(otherEntered.load());
    }
    // Both holds have been left by now, one Leave for each Enter, which lets the other thread in.
    other.join();
    EXPECT_TRUE(otherEntered.load());
}

TEST(TickTime, Monotonic)
{
    const int64_t a = TickTime::MillisecondTimestamp();
    const int64_t b = TickTime::MillisecondTimestamp();
    EXPECT_LE(a, b);
    EXPECT_EQ(static_cast<uint32_t>(b),
              TickTime::TickCount32() - (TickTime::TickCount32() - static_cast<uint32_t>(b)));
}

namespace {
int g_seen = 0;
int countingCallback(const void *, const char *, ...)
{
    return ++g_seen;
}
} // namespace

TEST(TskDebug, CallbacksLevelAndHelpers)
{
    // Expects the initial level, so nothing earlier in the process may have changed it.
    EXPECT_EQ(tsk_debug_get_level(), DEBUG_LEVEL_INFO);
    tsk_debug_f cb = countingCallback;
    tsk_debug_set_warn_cb(cb);
    EXPECT_EQ(tsk_debug_get_warn_cb(), cb);
    tsk_debug_get_warn_cb()(tsk_debug_get_arg_data(), "x");
    EXPECT_EQ(g_seen, 1);
    tsk_debug_set_warn_cb(nullptr);

    // Must start as null, because tsk_sprintf frees whatever the pointer holds.
    char *text = nullptr;
    EXPECT_EQ(tsk_sprintf(&text, "%s-%s.%s", "a", "b", "log"), 7);
    EXPECT_STREQ(text, "a-b.log");
    tsk_free(reinterpret_cast<void **>(&text));
    EXPECT_EQ(text, nullptr);

    // 32 hex digits, 4 dashes and the terminator make 37.
    char uuid[37];
    ASSERT_EQ(tsk_uuidgenerate(&uuid), 0);
    // The third group must start with 4 and the fourth with 8, 9, a or b, the fixed bits of a
    // random UUID.
    EXPECT_TRUE(std::regex_match(
        uuid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
}
