#include "platform/corelib/RTaskThread.h"

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <condition_variable>
#include <deque>

namespace Zq {

// Shared with the thread, which may outlive the object (stopAndRelease).
struct RTaskThread::State
{
    explicit State(Hooks h)
        : hooks(std::move(h))
    {}
    const Hooks hooks;
    RMutex mutex;
    std::condition_variable wake;
    std::condition_variable ended;
    std::deque<std::function<void()>> tasks ZQ_GUARDED_BY(mutex);
    bool stopping ZQ_GUARDED_BY(mutex) = false;
    bool started ZQ_GUARDED_BY(mutex) = false;
    bool finished ZQ_GUARDED_BY(mutex) = false;
    std::thread thread ZQ_GUARDED_BY(mutex);
    std::thread::id id ZQ_GUARDED_BY(mutex);
    const std::shared_ptr<std::atomic<bool>> stopped = std::make_shared<std::atomic<bool>>(false);
};

RTaskThread::RTaskThread()
    : RTaskThread(Hooks())
{}

RTaskThread::RTaskThread(Hooks hooks)
    : m_state(std::make_shared<State>(std::move(hooks)))
{}

RTaskThread::~RTaskThread()
{
    Released released = stopAndRelease();
    if (!released.thread.joinable())
        return;
    if (released.thread.get_id() == std::this_thread::get_id())
        released.thread.detach(); // the last function ends the object: the loop ends by itself
    else
        released.thread.join();
}

bool RTaskThread::post(std::function<void()> task)
{
    {
        RMutexLocker lock(m_state->mutex);
        if (m_state->stopping)
            return false;
        m_state->tasks.push_back(std::move(task));
        if (!m_state->started) {
            m_state->started = true;
            m_state->thread = std::thread([state = m_state] { loop(state); });
            m_state->id = m_state->thread.get_id();
        }
    }
    m_state->wake.notify_all();
    return true;
}

std::thread RTaskThread::beginStop(bool takeThread)
{
    std::thread thread;
    {
        RMutexLocker lock(m_state->mutex);
        m_state->stopping = true;
        m_state->tasks.clear();
        if (takeThread)
            thread = std::move(m_state->thread);
    }
    m_state->stopped->store(true);
    m_state->wake.notify_all();
    return thread;
}

void RTaskThread::stop()
{
    // On the thread itself the thread stays where it is, for the object's
    // end (or whoever stops from elsewhere) to join.
    const bool self = onThread();
    std::thread thread = beginStop(!self);
    if (self)
        return;
    if (thread.joinable()) {
        thread.join();
        return;
    }
    // Another stop took the thread: this one too returns once it has ended.
    RUniqueLock lock(m_state->mutex);
    lock.wait(m_state->ended, [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
        return !m_state->started || m_state->finished;
    });
}

RTaskThread::Released RTaskThread::stopAndRelease()
{
    Released released;
    released.thread = beginStop(true);
    released.finished = [state = m_state] {
        RMutexLocker lock(state->mutex);
        return !state->started || state->finished;
    };
    return released;
}

bool RTaskThread::onThread() const
{
    RMutexLocker lock(m_state->mutex);
    return m_state->started && m_state->id == std::this_thread::get_id();
}

std::shared_ptr<const std::atomic<bool>> RTaskThread::stopped() const
{
    return m_state->stopped;
}

void RTaskThread::loop(const std::shared_ptr<State> &state)
{
    if (state->hooks.atStart)
        state->hooks.atStart();
    for (;;) {
        std::function<void()> task;
        {
            RUniqueLock lock(state->mutex);
            lock.wait(state->wake, [&state]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
                return state->stopping || !state->tasks.empty();
            });
            if (state->stopping)
                break;
            task = std::move(state->tasks.front());
            state->tasks.pop_front();
        }
        task();
    }
    if (state->hooks.atEnd)
        state->hooks.atEnd();
    {
        RMutexLocker lock(state->mutex);
        state->finished = true;
    }
    state->ended.notify_all();
}

} // namespace Zq
