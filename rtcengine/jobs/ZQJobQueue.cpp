/*
 * Jobs pass through two lanes that work alike: a push appends to the lane's posting list, and
 * RunOne takes the front job of each lane, runs it and deletes it. A successful push hands the job
 * over to the queue, which deletes it after its run or when the lane is cleared. The counts move
 * together with the lists, under the same locks.
 */
#include "rtcengine/jobs/ZQJobQueue.h"

#include "rtcengine/jobs/ZQJobBase.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobQueue::~ZQJobQueue()
{
    clear(user_);
    clear(session_);
}

bool ZQJobQueue::push(Lane &lane, ZQJobBase *job)
{
    EngineMutexLocker lock(lane.lock);
    if (!lane.open)
        return false;
    lane.jobs.push_back(job);
    lane.pushed.store(lane.pushed.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    return true;
}

bool ZQJobQueue::PushUserJob(ZQJobBase *job)
{
    return push(user_, job);
}

bool ZQJobQueue::PushSessionJob(ZQJobBase *job)
{
    return push(session_, job);
}

void ZQJobQueue::SetOpen(bool open)
{
    for (Lane *lane : {&user_, &session_}) {
        EngineMutexLocker guard(lane->lock);
        lane->open = open;
    }
}

// Empties both lists in one step, taking the locks in the same order as takeFront. With 2 jobs
// taken and 3 still posted, removed rises by 5 and the size falls to 0.
void ZQJobQueue::clear(Lane &lane)
{
    std::deque<ZQJobBase *> dropped, more;
    {
        EngineMutexLocker taken(lane.takenLock);
        EngineMutexLocker guard(lane.lock);
        dropped.swap(lane.taken);
        more.swap(lane.jobs);
        lane.removed.store(lane.removed.load(std::memory_order_relaxed) + dropped.size() +
                               more.size(),
                           std::memory_order_release);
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
    if (lane.size() == 0)
        return nullptr; // a job pushed meanwhile waits for the next run
    EngineMutexLocker taken(lane.takenLock);
    // Refilling only an empty list keeps the order: older jobs here leave before newer ones in the
    // posting list.
    if (lane.taken.empty()) {
        EngineMutexLocker guard(lane.lock);
        lane.taken.swap(lane.jobs);
    }
    // The size check above took no lock, so a clear may have emptied both lists since.
    if (lane.taken.empty())
        return nullptr;
    ZQJobBase *job = lane.taken.front();
    lane.taken.pop_front();
    lane.removed.store(lane.removed.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    return job;
}

void ZQJobQueue::runAndDelete(ZQJobBase *job)
{
    if (!job)
        return; // a null entry is removed and skipped
    // An exception from Execute stops here, so the job is still deleted and RunOne goes on to the
    // session lane.
    try {
        job->Execute();
    } catch (...) {
        ZQ_ERROR("Unknown exception");
    }
    delete job;
}

void ZQJobQueue::RunOne()
{
    // The user job finishes before the session lane is looked at, so a session job it posts to an
    // empty lane can run in this same call.
    runAndDelete(takeFront(user_));
    runAndDelete(takeFront(session_));
}

int ZQJobQueue::Count()
{
    return user_.size() + session_.size();
}

int ZQJobQueue::SettledCount()
{
    int n = 0;
    for (Lane *lane : {&user_, &session_}) {
        EngineMutexLocker guard(lane->lock);
        n += lane->size();
    }
    return n;
}

} // namespace VimoroRtc
