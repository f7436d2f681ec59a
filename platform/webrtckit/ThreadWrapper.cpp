#include "platform/webrtckit/ThreadWrapper.h"

#include <pthread.h>

namespace webrtc {

std::unique_ptr<ThreadWrapper> ThreadWrapper::CreateThread(ThreadRunFunction func, void *obj,
                                                           ThreadPriority prio, const char *name)
{
    if (!func)
        return nullptr;
    return std::unique_ptr<ThreadWrapper>(new ThreadWrapper(func, obj, prio, name));
}

ThreadWrapper::ThreadWrapper(ThreadRunFunction func, void *obj, ThreadPriority prio,
                             const char *name)
    : func_(func)
    , obj_(obj)
    , prio_(prio)
    , name_(name ? name : "")
{}

ThreadWrapper::~ThreadWrapper()
{
    Stop();
}

bool ThreadWrapper::Start()
{
    unsigned int id = 0;
    return Start(id);
}

bool ThreadWrapper::Start(unsigned int &threadId)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (thread_.joinable())
        return false;
    alive_ = true;
    try {
        thread_ = std::thread(&ThreadWrapper::Run, this);
    } catch (...) {
        alive_ = false;
        return false;
    }
    threadId = static_cast<unsigned int>(std::hash<std::thread::id>()(thread_.get_id()));
    return true;
}

void ThreadWrapper::SetNotAlive()
{
    alive_ = false;
}

bool ThreadWrapper::Stop()
{
    std::lock_guard<std::mutex> lock(mutex_);
    alive_ = false;
    if (!thread_.joinable())
        return true;
    if (thread_.get_id() == std::this_thread::get_id())
        return false;
    thread_.join();
    return true;
}

void ThreadWrapper::Run()
{
    // Linux limits thread names to 15 characters; the engine's names fit.
    pthread_setname_np(pthread_self(), name_.substr(0, 15).c_str());
    (void)prio_;
    while (alive_.load()) {
        if (!func_(obj_))
            break;
    }
    alive_ = false;
}

} // namespace webrtc
