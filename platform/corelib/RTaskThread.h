#pragma once

#include "abrevo_export.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace Zq {

// A thread of its own that runs the functions handed to it one at a time, in
// the order they came, until it is stopped. The thread starts with the first
// function; a stop drops what has not begun, lets the function under way
// finish, and after it nothing more runs.
class ABREVO_EXPORT RTaskThread
{
public:
    // Run on the thread, before its first function and after its last.
    struct Hooks
    {
        std::function<void()> atStart;
        std::function<void()> atEnd;
    };
    // A stopped queue's thread, for whoever joins it later.
    struct Released
    {
        std::thread thread;
        // Whether the thread's loop has returned (a join no longer waits).
        std::function<bool()> finished;
    };

    RTaskThread();
    explicit RTaskThread(Hooks hooks);
    // Stops, and waits for the thread (unless on it).
    ~RTaskThread();
    RTaskThread(const RTaskThread &) = delete;
    RTaskThread &operator=(const RTaskThread &) = delete;

    // Queues the function; false (and the function dropped) once stopped.
    bool post(std::function<void()> task);
    // Stops, and returns once the thread has ended: from any thread, as
    // often as wanted, from several at once. On the thread itself (a
    // function that stops its own queue) it does not wait.
    void stop();
    // Stops without waiting: the thread, still ending, goes to the caller.
    Released stopAndRelease();
    // Whether the caller runs on the thread.
    bool onThread() const;
    // Set once a stop begins; a function may keep it to see, after a long
    // wait of its own, that nobody wants its answer any more.
    std::shared_ptr<const std::atomic<bool>> stopped() const;

private:
    struct State;
    static void loop(const std::shared_ptr<State> &state);
    // Marks the stop; the thread when asked, unless someone else took it.
    std::thread beginStop(bool takeThread);

    const std::shared_ptr<State> m_state;
};

} // namespace Zq
