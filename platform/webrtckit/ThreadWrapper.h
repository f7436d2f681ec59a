#pragma once

#include "webrtckit_export.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace webrtc {

enum ThreadPriority {
    kLowPriority = 1,
    kNormalPriority = 2,
    kHighPriority = 3,
    kHighestPriority = 4,
    kRealtimePriority = 5
};

// The thread body: called again and again while the thread is alive and the
// function keeps returning true.
typedef bool (*ThreadRunFunction)(void *obj);

// A named thread that repeats one function. Stop() marks it not alive and
// joins it, so the function is never inside a call once Stop() returns.
class WEBRTCKIT_EXPORT ThreadWrapper
{
public:
    static std::unique_ptr<ThreadWrapper> CreateThread(ThreadRunFunction func, void *obj,
                                                       ThreadPriority prio, const char *name);
    ~ThreadWrapper();
    ThreadWrapper(const ThreadWrapper &) = delete;
    ThreadWrapper &operator=(const ThreadWrapper &) = delete;

    bool Start(unsigned int &threadId);
    bool Start();
    // Asks the loop to end after the current call; does not wait.
    void SetNotAlive();
    // Marks the thread not alive and waits for it; false when called from the
    // thread itself (it cannot join itself).
    bool Stop();
    bool IsAlive() const { return alive_.load(); }
    const std::string &Name() const { return name_; }

private:
    ThreadWrapper(ThreadRunFunction func, void *obj, ThreadPriority prio, const char *name);
    void Run();

    ThreadRunFunction func_;
    void *obj_;
    ThreadPriority prio_;
    std::string name_;
    std::atomic<bool> alive_{false};
    std::mutex mutex_;
    std::thread thread_;
};

} // namespace webrtc
