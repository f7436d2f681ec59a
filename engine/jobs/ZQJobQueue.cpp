#include "engine/jobs/ZQJobQueue.h"

#include "engine/jobs/ZQJobBase.h"
#include "engine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobQueue::~ZQJobQueue()
{
    clear(user_);
    clear(session_);
}

void ZQJobQueue::PushUserJob(ZQJobBase *job)
{
    EngineMutexLocker lock(user_.lock);
    user_.jobs.push_back(job);
    user_.size.fetch_add(1);
}

void ZQJobQueue::PushSessionJob(ZQJobBase *job)
{
    EngineMutexLocker lock(session_.lock);
    session_.jobs.push_back(job);
    session_.size.fetch_add(1);
}

void ZQJobQueue::clear(Lane &lane)
{
    std::deque<ZQJobBase *> dropped, more;
    {
        EngineMutexLocker taken(lane.takenLock);
        EngineMutexLocker guard(lane.lock);
        dropped.swap(lane.taken);
        more.swap(lane.jobs);
        lane.size.fetch_sub(static_cast<int>(dropped.size() + more.size()));
    }
    // Deleted outside the locks: a job's destructor may post or log.
    for (ZQJobBase *job : dropped)
        delete job;
    for (ZQJobBase *job : more)
        delete job;
}

void ZQJobQueue::ClearAll()
{
    clear(user_);
    clear(session_);
}

ZQJobBase *ZQJobQueue::takeFront(Lane &lane)
{
    if (lane.size.load() == 0)
        return nullptr; // a job pushed meanwhile waits for the next run
    EngineMutexLocker taken(lane.takenLock);
    if (lane.taken.empty()) {
        EngineMutexLocker guard(lane.lock);
        lane.taken.swap(lane.jobs);
    }
    if (lane.taken.empty())
        return nullptr;
    ZQJobBase *job = lane.taken.front();
    lane.taken.pop_front();
    lane.size.fetch_sub(1);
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
    runAndDelete(takeFront(user_));
    runAndDelete(takeFront(session_));
}

int ZQJobQueue::Count()
{
    return user_.size.load() + session_.size.load();
}

} // namespace VimoroRtc
