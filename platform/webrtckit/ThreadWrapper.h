#pragma once

#include "webrtckit_export.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace Zq {
class RThreadWrapper;
}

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

// The kit's named thread, a thin face on the core library's thread loop so
// that both follow one set of rules: Stop() from another thread marks the
// loop not alive and waits for the current call; from the thread itself it
// only marks it. Destroying the object on its own thread, or a body that
// throws, ends the loop without ending the process.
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
    // True from Start until the loop has ended.
    bool IsAlive() const { return state_->alive.load(); }
    const std::string &Name() const { return name_; }

private:
    // What the running loop reads. Owned by this object; when the object is
    // destroyed inside a call of the body on its own thread, the reference
    // moves to `kept`, which Run drops once that call has returned.
    struct State
    {
        ThreadRunFunction func = nullptr;
        void *obj = nullptr;
        std::atomic<bool> alive{false};
        // The thread inside a call of the body, none between calls: set and
        // cleared by that thread, so the destructor tells from it alone
        // whether it runs inside the call.
        std::atomic<std::thread::id> inCall{std::thread::id()};
        // Written by the destructor inside the call and read after it, both
        // on the looping thread.
        std::shared_ptr<State> kept;
    };

    ThreadWrapper(ThreadRunFunction func, void *obj, ThreadPriority prio, const char *name);
    static bool Run(void *state);

    std::string name_;
    std::shared_ptr<State> state_;
    std::unique_ptr<Zq::RThreadWrapper> thread_;
};

} // namespace webrtc
