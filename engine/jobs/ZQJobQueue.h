#pragma once

#include "engine/workcentre/EngineMutex.h"
#include "ferolin_export.h"

#include <atomic>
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

    virtual void PushUserJob(ZQJobBase *job);
    virtual void PushSessionJob(ZQJobBase *job);
    // Deletes every queued job without running it; a job that is running is
    // not touched.
    virtual void ClearAll();
    // Runs at most one user job, then at most one session job.
    virtual void RunOne();
    // A hint: jobs queued in both queues, read without taking either lock.
    virtual int Count();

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
        // Jobs in both lists; changed under a lock, read without one, so an
        // empty lane is passed over without taking a lock.
        std::atomic<int> size{0};
    };

    ZQJobBase *takeFront(Lane &lane);
    static void runAndDelete(ZQJobBase *job);
    void clear(Lane &lane);

    Lane user_;
    Lane session_;
};

} // namespace VimoroRtc
