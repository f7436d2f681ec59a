#include "platform/webrtckit/ThreadWrapper.h"

#include "platform/corelib/RThreadWrapper.h"

namespace webrtc {

std::unique_ptr<ThreadWrapper> ThreadWrapper::CreateThread(ThreadRunFunction func, void *obj,
                                                           ThreadPriority prio, const char *name)
{
    if (!func)
        return nullptr;
    std::unique_ptr<ThreadWrapper> t(new ThreadWrapper(func, obj, prio, name));
    if (!t->thread_)
        return nullptr;
    return t;
}

ThreadWrapper::ThreadWrapper(ThreadRunFunction func, void *obj, ThreadPriority prio,
                             const char *name)
    : name_(name ? name : "")
    , state_(std::make_shared<State>())
{
    state_->func = func;
    state_->obj = obj;
    thread_.reset(Zq::RThreadWrapper::CreateThread(&ThreadWrapper::Run, state_.get(), prio, name_));
}

ThreadWrapper::~ThreadWrapper()
{
    // The core loop waits for the current call, or, on the thread itself,
    // marks the loop to end after it; inside the call the state stays alive
    // until Run has returned (see Run).
    state_->alive = false;
    if (state_->inCall.load(std::memory_order_relaxed) == std::this_thread::get_id())
        state_->kept = state_;
    thread_.reset();
}

bool ThreadWrapper::Start()
{
    unsigned int id = 0;
    return Start(id);
}

bool ThreadWrapper::Start(unsigned int &threadId)
{
    if (state_->alive.exchange(true))
        return false;
    if (!thread_->Start(threadId)) {
        state_->alive = false;
        return false;
    }
    return true;
}

void ThreadWrapper::SetNotAlive()
{
    state_->alive = false;
    thread_->SetNotAlive();
}

bool ThreadWrapper::Stop()
{
    state_->alive = false;
    return thread_->Stop();
}

bool ThreadWrapper::Run(void *p)
{
    // The state lives as long as the wrapper, which outlives every call but
    // one that destroys it; that call leaves the state in `kept`, dropped
    // here once it has returned. No reference is counted per call.
    State *s = static_cast<State *>(p);
    if (!s->alive.load())
        return false;
    bool again = false;
    s->inCall.store(std::this_thread::get_id(), std::memory_order_relaxed);
    try {
        again = s->func(s->obj);
    } catch (...) {
        again = false; // a throwing body ends its thread, not the process
    }
    s->inCall.store(std::thread::id(), std::memory_order_relaxed);
    if (!again)
        s->alive = false;
    again = again && s->alive.load();
    // Last: dropping it may free the state.
    std::shared_ptr<State> last = std::move(s->kept);
    return again;
}

} // namespace webrtc
