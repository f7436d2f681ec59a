#pragma once

#include "abrevo_export.h"

#include <string>

namespace Zq {

// Priority values of the thread wrapper. On this platform threads run at the
// normal priority whatever the value; it is kept for callers that pass it.
enum RThreadPriority {
    kLowPriority = 1,
    kNormalPriority = 2,
    kHighPriority = 3,
    kHighestPriority = 4,
    kRealtimePriority = 5
};

// The thread body: called again and again while it returns true and the
// thread is alive.
typedef bool (*RThreadRunFunction)(void *obj);

// A named OS thread that repeats one function.
//
// Stop from another thread marks the thread not alive and waits until the
// current call has returned; Stop from inside the function only marks it (the
// thread ends after the current call) and returns false, since a thread cannot
// wait for itself. Start on a thread that is still ending (marked not alive,
// current call not yet returned) keeps it running instead of starting a second
// one; Start after the thread has ended starts a new OS thread.
class ABREVO_EXPORT RThreadWrapper
{
public:
    // A new, not yet started thread object, owned by the caller; null when
    // `fn` is null. The OS thread is named after the first 15 bytes of `name`.
    static RThreadWrapper *CreateThread(RThreadRunFunction fn, void *obj,
                                        int priority = kNormalPriority,
                                        const std::string &name = std::string());

    // Stops the thread (waiting for it) unless called from the thread itself.
    virtual ~RThreadWrapper();
    // The loop ends after the current call; does not wait.
    virtual void SetNotAlive() = 0;
    // Starts the thread and reports its OS thread id; false when it already
    // runs or the OS refuses a thread.
    virtual bool Start(unsigned int &threadId) = 0;
    // Pins the running thread to the given processors; false when it is not
    // running or the OS refuses.
    virtual bool SetAffinity(const int *processorNumbers, unsigned int amountOfProcessors) = 0;
    // See above; true once the thread has ended (or never ran).
    virtual bool Stop() = 0;

    bool Start()
    {
        unsigned int id = 0;
        return Start(id);
    }

protected:
    RThreadWrapper() = default;
    RThreadWrapper(const RThreadWrapper &) = delete;
    RThreadWrapper &operator=(const RThreadWrapper &) = delete;
};

} // namespace Zq
