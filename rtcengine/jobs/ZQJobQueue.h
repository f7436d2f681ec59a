#pragma once

#include "ferolin_export.h"
#include "rtcengine/workcentre/EngineMutex.h"

#include <atomic>
#include <cstdint>
#include <deque>

namespace VimoroRtc {

class ZQJobBase;

// Two first-in-first-out queues, each with its own lock: the user queue
// (API commands and follow-up jobs) and the session queue (call-server and
// media events). Jobs run outside the locks, so a job may post jobs. Any
// thread may post; RunOne runs on the worker thread.
class FEROLIN_EXPORT ZQJobQueue
{
public:
    ZQJobQueue() = default;
    virtual ~ZQJobQueue();
    ZQJobQueue(const ZQJobQueue &) = delete;
    ZQJobQueue &operator=(const ZQJobQueue &) = delete;

    // False when the queue is closed: the job is not queued and stays the
    // caller's.
    virtual bool PushUserJob(ZQJobBase *job);
    virtual bool PushSessionJob(ZQJobBase *job);
    // A queue is open when made; closed, it refuses pushes until opened
    // again (the jobs it holds stay until run or cleared).
    virtual void SetOpen(bool open);
    // Deletes every queued job without running it; a job that is running is
    // not touched.
    virtual void ClearAll();
    // Runs at most one user job, then at most one session job.
    virtual void RunOne();
    // A hint: jobs queued in both queues, read without taking either lock.
    virtual int Count();
    // Jobs queued in both queues, counted after taking each queue's posting
    // lock once: every push that released that lock before is counted, and
    // whatever a post did before its push (or, through the lock, a later
    // post sees of what the caller did before this call) is ordered with it.
    // Two lock pairs; for the worker once a wake-up, not once a job.
    virtual int SettledCount();

private:
    // Posters append to `jobs`; the worker moves the whole of it to
    // `taken` at once when `taken` runs dry and runs from there, so posters
    // and the worker meet on `lock` once per batch, not once per job.
    struct Lane
    {
        EngineMutex takenLock ZQ_ACQUIRED_BEFORE(lock);
        std::deque<ZQJobBase *> taken ZQ_GUARDED_BY(takenLock);
        EngineMutex lock;
        std::deque<ZQJobBase *> jobs ZQ_GUARDED_BY(lock);
        bool open ZQ_GUARDED_BY(lock) = true;
        // Jobs pushed and jobs taken (or cleared) since the lane was made:
        // the jobs in both lists are their difference, read without a lock,
        // so an empty lane is passed over without taking one. Each count has
        // one lock its writers hold, so it is written by a plain store, not
        // a locked read-modify-write shared by posters and the worker.
        std::atomic<std::uint64_t> pushed ZQ_GUARDED_BY(lock){0};
        std::atomic<std::uint64_t> removed ZQ_GUARDED_BY(takenLock){0};
        // The jobs in both lists, as a hint (no lock).
        int size() const ZQ_NO_THREAD_SAFETY_ANALYSIS
        {
            // `removed` first: it never passes `pushed`, so read before it,
            // it never passes the later value either.
            const std::uint64_t out = removed.load(std::memory_order_acquire);
            return static_cast<int>(pushed.load(std::memory_order_acquire) - out);
        }
    };

    static bool push(Lane &lane, ZQJobBase *job);
    ZQJobBase *takeFront(Lane &lane);
    static void runAndDelete(ZQJobBase *job);
    void clear(Lane &lane);

    Lane user_;
    Lane session_;
};

} // namespace VimoroRtc
