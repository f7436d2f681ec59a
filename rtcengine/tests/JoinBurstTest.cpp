// A burst of terminal joins from the call-server sink to the application's
// callback through the real worker thread, and the recycling of the joins'
// job memory.

#include "platform/callserver/client/IFostrel.h"
#include "platform/webrtckit/ThreadWrapper.h"
#include "platform/webrtckit/tsk_debug.h"
#include "rtcengine/jobs/ZQJobRecycler.h"
#include "rtcengine/jobs/ZQJobSessionOnIndNewTerJoinConf.h"
#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/managers/ZQEngineTypes.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <vector>

using namespace VimoroRtc;

namespace {

// A safety limit for a loaded machine; every wait ends when its condition
// holds.
constexpr auto kWaitLimit = std::chrono::seconds(30);

// The application's callback: the user ids it was told of, in order, and
// the threads it was called on.
class RecordingCallback : public RudvaneCallback
{
public:
    void onUserJoinIndication(uint64_t userId, const char *name) override
    {
        std::lock_guard<std::mutex> g(lock);
        users.push_back(userId);
        threads.push_back(std::this_thread::get_id());
        names.push_back(name ? name : "");
        changed.notify_all();
    }
    bool waitForCount(size_t n)
    {
        std::unique_lock<std::mutex> g(lock);
        return changed.wait_for(g, kWaitLimit, [&] { return users.size() >= n; });
    }
    std::mutex lock;
    std::condition_variable changed;
    std::vector<uint64_t> users;
    std::vector<std::thread::id> threads;
    std::vector<std::string> names;
};

// The engine's work centre with its worker thread running, in a conference.
struct RunningEngine
{
    RecordingCallback callback;
    ZQEngineContext config;
    ShareWorkCenter wc{&callback, &config};
    std::unique_ptr<webrtc::ThreadWrapper> thread;
    // Three information lines a join, thousands of joins: the test's output
    // keeps the warnings only.
    const int logLevel = tsk_debug_get_level();
    RunningEngine()
    {
        tsk_debug_set_level(DEBUG_LEVEL_WARN);
        config.fake_engine = true;
        wc.Initialize(nullptr, nullptr);
        wc.SetEngStatus(GSTATUS_INCONF);
        thread = webrtc::ThreadWrapper::CreateThread(
            [](void *o) { return static_cast<ShareWorkCenter *>(o)->Iterate(); }, &wc,
            webrtc::kNormalPriority, "ZQengineIterate");
        thread->Start();
    }
    ~RunningEngine()
    {
        stop();
        tsk_debug_set_level(logLevel);
    }
    // The engine's shutdown, with whatever is still queued.
    void stop()
    {
        if (!thread)
            return;
        thread->SetNotAlive();
        wc.Wake();
        thread->Stop();
        thread.reset();
        wc.Release();
    }
    void join(uint32_t suid, const char *name)
    {
        IFOSTREL::TermRecord t;
        t.termid = 2;
        t.suid = suid;
        t.termname = name;
        wc.GetFostrelEvent()->OnIndNewTerJoinConf(1, t.termid, t);
    }
};

// User ids of poster p: p * kPosterStride + 1, + 2, ...
constexpr uint64_t kPosterStride = 1000000;

struct BurstCase
{
    const char *name;
    int posters;
    int rounds;
    int perRound; // joins each poster posts in a round
};

class JoinBurst : public ::testing::TestWithParam<BurstCase>
{
};

} // namespace

// Each round's joins all reach the callback before the next round starts, so
// the worker has run dry and sleeps when the next round's first join comes.
// Every join arrives once, on the worker's thread, each poster's in the
// order posted.
TEST_P(JoinBurst, EveryJoinReachesTheCallbackOnceInOrderOnTheWorker)
{
    const BurstCase c = GetParam();
    RunningEngine engine;
    // A name past the short-string buffer, so the record's text is a heap
    // copy that must survive until the worker has used it.
    const std::string name(40, 'n');
    size_t expected = 0;
    for (int round = 0; round < c.rounds; ++round) {
        std::vector<std::thread> posters;
        for (int p = 0; p < c.posters; ++p)
            posters.emplace_back([&, p, round] {
                for (int i = 0; i < c.perRound; ++i)
                    engine.join(
                        static_cast<uint32_t>(p * kPosterStride + round * c.perRound + i + 1),
                        name.c_str());
            });
        for (auto &t : posters)
            t.join();
        expected += static_cast<size_t>(c.posters * c.perRound);
        ASSERT_TRUE(engine.callback.waitForCount(expected)) << "round " << round;
    }
    engine.stop();

    std::lock_guard<std::mutex> g(engine.callback.lock);
    ASSERT_EQ(engine.callback.users.size(), expected);
    std::vector<uint64_t> next(static_cast<size_t>(c.posters), 1);
    for (uint64_t user : engine.callback.users) {
        const size_t p = static_cast<size_t>(user / kPosterStride);
        ASSERT_LT(p, next.size());
        ASSERT_EQ(user % kPosterStride, next[p]) << "poster " << p;
        ++next[p];
    }
    for (const auto &id : engine.callback.threads) {
        EXPECT_EQ(id, engine.callback.threads.front());
        EXPECT_NE(id, std::this_thread::get_id());
    }
    for (const auto &n : engine.callback.names)
        EXPECT_EQ(n, name);
}

INSTANTIATE_TEST_SUITE_P(
    Bursts, JoinBurst,
    ::testing::Values(BurstCase{"OneAtATime", 1, 50, 1}, BurstCase{"Pairs", 1, 50, 2},
                      BurstCase{"LongBursts", 1, 5, 2000}, BurstCase{"TwoPosters", 2, 5, 1000}),
    [](const ::testing::TestParamInfo<BurstCase> &info) { return info.param.name; });

// Shutting down with a burst still queued ends cleanly: what was delivered
// is a prefix of what was posted, and the jobs not run are freed (the
// sanitizer runs check that nothing leaks or races).
TEST(JoinBurstShutdown, StoppingWithJoinsQueuedDeliversAPrefixAndFreesTheRest)
{
    constexpr int kJoins = 5000;
    std::vector<uint64_t> users;
    {
        RunningEngine engine;
        for (int i = 0; i < kJoins; ++i)
            engine.join(static_cast<uint32_t>(i + 1), "bob");
        engine.stop();
        std::lock_guard<std::mutex> g(engine.callback.lock);
        users = engine.callback.users;
    }
    ASSERT_LE(users.size(), static_cast<size_t>(kJoins));
    for (size_t i = 0; i < users.size(); ++i)
        ASSERT_EQ(users[i], i + 1);
}

// Each test has a recycler of its own, of a size no job has, and starts with
// it empty.
TEST(ZQJobRecycler, ABlockFreedOnAnotherThreadIsHandedOutAgain)
{
    auto &r = ZQJobRecycler<72>::instance();
    void *a = r.allocate();
    const int keptBefore = r.kept();
    ASSERT_EQ(keptBefore, 0);
    std::thread([&] { r.release(a); }).join();
    EXPECT_EQ(r.kept(), keptBefore + 1);
    void *b = r.allocate();
    EXPECT_EQ(b, a);
    EXPECT_EQ(r.kept(), keptBefore);
    r.release(b);
}

TEST(ZQJobRecycler, BlocksPastTheLimitGoBackToTheHeap)
{
    using TestRecycler = ZQJobRecycler<80>;
    TestRecycler &r = TestRecycler::instance();
    const int extra = 3;
    std::vector<void *> blocks;
    for (int i = 0; i < TestRecycler::kMaxKept + extra; ++i)
        blocks.push_back(r.allocate());
    EXPECT_EQ(r.kept(), 0);
    for (void *p : blocks)
        r.release(p);
    EXPECT_EQ(r.kept(), TestRecycler::kMaxKept);
    // The kept blocks are handed out again before the heap is asked.
    std::vector<void *> again;
    for (int i = 0; i < TestRecycler::kMaxKept; ++i)
        again.push_back(r.allocate());
    EXPECT_EQ(r.kept(), 0);
    for (void *p : again)
        r.release(p);
}

// Bursts as the engine has them: one thread allocates, another frees, each
// burst three quarters of the limit, so that hand-outs left on the count
// would push a later burst's frees past the limit to the heap.
TEST(ZQJobRecycler, BurstsAllocatedOnOneThreadAndFreedOnAnotherKeepTheirBlocks)
{
    using TestRecycler = ZQJobRecycler<104>;
    TestRecycler &r = TestRecycler::instance();
    const int burst = TestRecycler::kMaxKept / 4 * 3 + 5; // not a whole number of batches
    std::set<void *> first;
    for (int round = 0; round < 3; ++round) {
        std::vector<void *> blocks;
        for (int i = 0; i < burst; ++i)
            blocks.push_back(r.allocate());
        if (round == 0)
            first.insert(blocks.begin(), blocks.end());
        else
            EXPECT_TRUE(std::all_of(blocks.begin(), blocks.end(),
                                    [&](void *p) { return first.count(p) == 1; }))
                << "round " << round << " went to the heap";
        EXPECT_EQ(r.kept(), 0) << "round " << round;
        std::thread([&] {
            for (void *p : blocks)
                r.release(p);
        }).join();
        EXPECT_EQ(r.kept(), burst) << "round " << round;
    }
    std::vector<void *> last;
    for (int i = 0; i < burst; ++i)
        last.push_back(r.allocate());
    for (void *p : last)
        r.release(p);
}

TEST(ZQJobRecycler, AThreadsOwnBlocksGoBackToTheHeapWhenItEnds)
{
    auto &r = ZQJobRecycler<88>::instance();
    std::thread([&] {
        std::vector<void *> blocks;
        for (int i = 0; i < 10; ++i)
            blocks.push_back(r.allocate());
        for (void *p : blocks)
            r.release(p);
    }).join();
    ASSERT_EQ(r.kept(), 10);
    // This thread takes all ten into its own list with its first allocation
    // and hands one block back: the nine left in its list go when it ends.
    std::thread([&] { r.release(r.allocate()); }).join();
    EXPECT_EQ(r.kept(), 1);
}

// A job made and deleted by another thread-local's destructor, after the
// thread's own list has gone: its block comes from the heap, and the blocks
// other threads freed stay in the shared stack for the next thread instead
// of being taken into the list of a thread that has ended.
namespace {
using LateRecycler = ZQJobRecycler<96>;
struct AllocatesAtThreadEnd
{
    ~AllocatesAtThreadEnd()
    {
        LateRecycler::instance().release(LateRecycler::instance().allocate());
    }
};
} // namespace

TEST(ZQJobRecycler, AnAllocationAfterTheThreadsListHasGoneLeavesTheSharedBlocks)
{
    LateRecycler &r = LateRecycler::instance();
    const int freed = 4;
    std::thread([&] {
        // Made before the thread's first allocation, so destroyed after its
        // list's end.
        static thread_local AllocatesAtThreadEnd late;
        (void)late;
        std::vector<void *> blocks;
        for (int i = 0; i < freed; ++i)
            blocks.push_back(r.allocate());
        for (void *p : blocks)
            r.release(p);
    }).join();
    ASSERT_EQ(r.kept(), freed + 1);
    std::vector<void *> blocks;
    for (int i = 0; i < freed + 1; ++i)
        blocks.push_back(r.allocate());
    EXPECT_EQ(r.kept(), 0) << "blocks were left in the ended thread's list";
    for (void *p : blocks)
        r.release(p);
}

// A thread's frees stay in a chain of its own until a batch is full; the
// thread's next allocation takes them back before anything else, so a few
// jobs made and freed on one thread never go to the heap.
TEST(ZQJobRecycler, AThreadsFewFreesAreHandedToItsNextAllocation)
{
    using TestRecycler = ZQJobRecycler<113>; // no job has an odd size
    TestRecycler &r = TestRecycler::instance();
    std::set<void *> freed;
    for (int i = 0; i < 5; ++i)
        freed.insert(r.allocate());
    for (void *p : freed)
        r.release(p);
    EXPECT_EQ(r.kept(), 5);
    std::set<void *> again;
    for (int i = 0; i < 5; ++i)
        again.insert(r.allocate());
    EXPECT_EQ(again, freed);
    EXPECT_EQ(r.kept(), 0);
    for (void *p : again)
        r.release(p);
}

// The limit counts the blocks already kept and the freeing thread's chain
// not yet handed back, whatever the kept count is when the frees begin
// (not only a whole number of chains).
namespace {
template <std::size_t Size> void fillPastTheLimitFrom(int keptBefore)
{
    using TestRecycler = ZQJobRecycler<Size>;
    TestRecycler &r = TestRecycler::instance();
    const int total = TestRecycler::kMaxKept + 40;
    std::vector<void *> blocks;
    for (int i = 0; i < total; ++i)
        blocks.push_back(r.allocate());
    std::thread([&] {
        for (int i = 0; i < keptBefore; ++i)
            r.release(blocks[i]);
    }).join();
    ASSERT_EQ(r.kept(), keptBefore);
    for (int i = keptBefore; i < total; ++i)
        r.release(blocks[i]);
    EXPECT_EQ(r.kept(), TestRecycler::kMaxKept) << "kept before " << keptBefore;
    std::vector<void *> again;
    for (int i = 0; i < TestRecycler::kMaxKept; ++i)
        again.push_back(r.allocate());
    EXPECT_EQ(r.kept(), 0) << "kept before " << keptBefore;
    for (void *p : again)
        r.release(p);
}
} // namespace

TEST(ZQJobRecycler, TheLimitHoldsWhateverTheCountTheFreesBeganFrom)
{
    fillPastTheLimitFrom<121>(5);
    fillPastTheLimitFrom<129>(31);
    fillPastTheLimitFrom<137>(33);
}

// A job deleted by a thread-local's destructor on a thread that had freed
// nothing before: the thread's end is registered while its thread-locals
// are being destroyed, and still runs, so the block is kept.
namespace {
using DestructorRecycler = ZQJobRecycler<161>;
struct FreesOneAtThreadEnd
{
    void *block = nullptr;
    ~FreesOneAtThreadEnd() { DestructorRecycler::instance().release(block); }
};
} // namespace

TEST(ZQJobRecycler, AFreeFromADestructorOnAThreadThatNeverFreedIsKept)
{
    DestructorRecycler &r = DestructorRecycler::instance();
    void *block = r.allocate();
    std::thread([&] {
        static thread_local FreesOneAtThreadEnd late;
        late.block = block;
    }).join();
    EXPECT_EQ(r.kept(), 1);
    void *again = r.allocate();
    EXPECT_EQ(again, block);
    r.release(again);
}

// Threads freeing, in batches of random sizes, what one thread allocates;
// the freeing threads end at random points with a part-full chain, and each
// frees a few blocks from thread-local destructors run before and after its
// own list's end. The live blocks stay far below the limit, so nothing goes
// back to the heap: at the end every block ever handed out is kept, the
// count says so, and allocating that many takes all of them again.
namespace {
using MixRecycler = ZQJobRecycler<153>;

// What the test knows of the blocks: those handed out and not yet freed,
// each with the mark written into it when it was handed out.
struct LiveBlocks
{
    std::mutex lock;
    std::set<void *> live;
    std::set<void *> everHandedOut;
    std::atomic<int> faults{0};
    uint64_t nextMark = 1;

    void *allocate()
    {
        void *p = MixRecycler::instance().allocate();
        std::lock_guard<std::mutex> g(lock);
        if (!live.insert(p).second)
            ++faults; // handed out while still in use
        everHandedOut.insert(p);
        markOf(p) = reinterpret_cast<uintptr_t>(p) ^ nextMark++;
        return p;
    }
    void release(void *p)
    {
        {
            std::lock_guard<std::mutex> g(lock);
            if (live.erase(p) != 1)
                ++faults;
            // Past the recycler's link: nobody writes here while it is live.
            const uint64_t mark = markOf(p) ^ reinterpret_cast<uintptr_t>(p);
            if (mark == 0 || mark >= nextMark)
                ++faults;
        }
        MixRecycler::instance().release(p);
    }
    static uint64_t &markOf(void *p)
    {
        return *reinterpret_cast<uint64_t *>(static_cast<char *>(p) + 16);
    }
};
LiveBlocks mixBlocks;

struct FreedAtThreadEnd
{
    std::vector<void *> blocks;
    ~FreedAtThreadEnd()
    {
        for (void *p : blocks)
            mixBlocks.release(p);
    }
};

struct Batches
{
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::vector<void *>> queued;
    bool done = false;
    int running = 0; // freeing threads not yet at their end
};
} // namespace

TEST(ZQJobRecycler, RandomFreesOnEndingThreadsLoseNoBlockAndHandNoneOutTwice)
{
    MixRecycler &r = MixRecycler::instance();
    std::mt19937 random(20270101);
    Batches batches;
    std::atomic<int> threadSeed{1};
    auto freeing = [&] {
        std::mt19937 pick(static_cast<unsigned>(threadSeed++));
        // Made before this thread's first free, so destroyed after its list's
        // end; the other one after, so destroyed before it.
        static thread_local FreedAtThreadEnd afterTheEnd;
        bool first = true;
        for (int left = std::uniform_int_distribution<int>(1, 12)(pick); left > 0; --left) {
            std::vector<void *> batch;
            {
                std::unique_lock<std::mutex> g(batches.lock);
                batches.changed.wait(g, [&] { return batches.done || !batches.queued.empty(); });
                if (batches.queued.empty())
                    break;
                batch = std::move(batches.queued.back());
                batches.queued.pop_back();
            }
            batches.changed.notify_all();
            for (void *p : batch) {
                const unsigned how = pick() % 8;
                if (how == 0) {
                    afterTheEnd.blocks.push_back(p);
                } else if (how == 1 && !first) {
                    static thread_local FreedAtThreadEnd beforeTheEnd;
                    beforeTheEnd.blocks.push_back(p);
                } else {
                    mixBlocks.release(p);
                    first = false;
                }
            }
        }
        {
            std::lock_guard<std::mutex> g(batches.lock);
            --batches.running;
        }
        batches.changed.notify_all();
    };
    std::vector<std::thread> threads;
    std::vector<void *> own;
    for (int round = 0; round < 3000; ++round) {
        {
            std::lock_guard<std::mutex> g(batches.lock);
            while (batches.running < 4 || random() % 16 == 0) {
                ++batches.running;
                threads.emplace_back(freeing);
            }
        }
        std::vector<void *> batch;
        for (int n = std::uniform_int_distribution<int>(1, 100)(random); n > 0; --n)
            batch.push_back(mixBlocks.allocate());
        // Some freed on this thread too, between its hand-outs.
        for (auto n = random() % (own.size() + 1); n > 0; --n) {
            mixBlocks.release(own.back());
            own.pop_back();
        }
        if (random() % 4 == 0) {
            own.insert(own.end(), batch.begin(), batch.end());
            continue;
        }
        std::unique_lock<std::mutex> g(batches.lock);
        batches.changed.wait(g, [&] { return batches.queued.size() < 8 || batches.running < 4; });
        batches.queued.push_back(std::move(batch));
        g.unlock();
        batches.changed.notify_all();
    }
    {
        std::lock_guard<std::mutex> g(batches.lock);
        batches.done = true;
    }
    batches.changed.notify_all();
    for (auto &t : threads)
        t.join();
    // Batches left when every thread had ended.
    for (auto &batch : batches.queued)
        own.insert(own.end(), batch.begin(), batch.end());
    for (void *p : own)
        mixBlocks.release(p);

    EXPECT_EQ(mixBlocks.faults.load(), 0);
    EXPECT_TRUE(mixBlocks.live.empty());
    const int known = static_cast<int>(mixBlocks.everHandedOut.size());
    ASSERT_LT(known, MixRecycler::kMaxKept / 2) << "the test went near the limit";
    EXPECT_EQ(r.kept(), known);
    std::set<void *> again;
    for (int i = 0; i < known; ++i)
        again.insert(r.allocate());
    EXPECT_EQ(again, mixBlocks.everHandedOut) << "blocks lost or handed out twice";
    EXPECT_EQ(r.kept(), 0);
    for (void *p : again)
        r.release(p);
}

#ifdef ZQ_JOB_MEMORY_FROM_HEAP
// The address sanitizer run sees each join job's life: a job read after its
// delete is reported, as any other heap object's would be.
TEST(JoinJobMemoryDeathTest, AJobReadAfterItsDeleteIsReported)
{
    EXPECT_DEATH(
        {
            auto *job = new ZQJobSessionOnIndNewTerJoinConf(nullptr);
            job->confid = 7;
            // The field's address, taken while the job lives: read through
            // the job itself, the undefined-behaviour checker's type check
            // of the dead object would stop the run before the address
            // checker's report.
            volatile uint64_t *stale = &job->confid;
            delete job;
            volatile uint64_t confid = *stale;
            (void)confid;
        },
        "heap-use-after-free");
}
#endif
