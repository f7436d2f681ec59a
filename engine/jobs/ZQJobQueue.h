#pragma once

#include "ferolin_export.h"

#include <deque>
#include <mutex>

namespace VimoroRtc {

class ZQJobBase;

// Two first-in-first-out queues, each with its own lock: the user queue
// (API commands and follow-up jobs) and the session queue (call-server and
// media events). Jobs run outside the locks, so a job may post jobs.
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
    // A hint: the two sizes are read under two locks.
    virtual int Count();

private:
    static ZQJobBase *takeFront(std::mutex &lock, std::deque<ZQJobBase *> &queue, bool &taken);
    static void runAndDelete(ZQJobBase *job);
    static void clear(std::mutex &lock, std::deque<ZQJobBase *> &queue);

    std::mutex userLock_;
    std::deque<ZQJobBase *> userJobs_;
    std::mutex sessionLock_;
    std::deque<ZQJobBase *> sessionJobs_;
};

} // namespace VimoroRtc
