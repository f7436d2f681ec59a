#include "engine/jobs/ZQJobQueue.h"

#include "engine/jobs/ZQJobBase.h"
#include "engine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobQueue::~ZQJobQueue()
{
    clear(userLock_, userJobs_);
    clear(sessionLock_, sessionJobs_);
}

void ZQJobQueue::PushUserJob(ZQJobBase *job)
{
    std::lock_guard<std::mutex> lock(userLock_);
    userJobs_.push_back(job);
}

void ZQJobQueue::PushSessionJob(ZQJobBase *job)
{
    std::lock_guard<std::mutex> lock(sessionLock_);
    sessionJobs_.push_back(job);
}

void ZQJobQueue::clear(std::mutex &lock, std::deque<ZQJobBase *> &queue)
{
    std::deque<ZQJobBase *> taken;
    {
        std::lock_guard<std::mutex> guard(lock);
        taken.swap(queue);
    }
    // Deleted outside the lock: a job's destructor may post or log.
    for (ZQJobBase *job : taken)
        delete job;
}

void ZQJobQueue::ClearAll()
{
    clear(userLock_, userJobs_);
    clear(sessionLock_, sessionJobs_);
}

ZQJobBase *ZQJobQueue::takeFront(std::mutex &lock, std::deque<ZQJobBase *> &queue, bool &taken)
{
    std::lock_guard<std::mutex> guard(lock);
    taken = !queue.empty();
    if (!taken)
        return nullptr;
    ZQJobBase *job = queue.front();
    queue.pop_front();
    return job;
}

void ZQJobQueue::runAndDelete(ZQJobBase *job)
{
    if (!job)
        return; // a null entry is removed and skipped
    try {
        job->Execute();
    } catch (...) {
        ZQ_ERROR("Unknown exception");
    }
    delete job;
}

void ZQJobQueue::RunOne()
{
    bool taken = false;
    runAndDelete(takeFront(userLock_, userJobs_, taken));
    runAndDelete(takeFront(sessionLock_, sessionJobs_, taken));
}

int ZQJobQueue::Count()
{
    size_t n = 0;
    {
        std::lock_guard<std::mutex> guard(userLock_);
        n += userJobs_.size();
    }
    {
        std::lock_guard<std::mutex> guard(sessionLock_);
        n += sessionJobs_.size();
    }
    return static_cast<int>(n);
}

} // namespace VimoroRtc
