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
    // marks the loop to end after it; the state it reads stays alive through
    // that call (see Run).
    state_->alive = false;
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
    State *s = static_cast<State *>(p);
    // The wrapper may be destroyed inside the call; the state may not.
    std::shared_ptr<State> keep = s->shared_from_this();
    if (!keep->alive.load())
        return false;
    bool again = false;
    try {
        again = keep->func(keep->obj);
    } catch (...) {
        again = false; // a throwing body ends its thread, not the process
    }
    if (!again)
        keep->alive = false;
    return again && keep->alive.load();
}

} // namespace webrtc
