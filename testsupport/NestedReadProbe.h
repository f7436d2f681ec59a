#pragma once

// For tests of read-write locks (the extension libraries' among them): whether a thread that
// already holds a lock for reading can read through it again while a writer
// waits. A lock that cannot leaves the reader, the writer and the probe's two
// threads blocked for good: the probe then leaves them (and what they use)
// behind and answers false after 30 s instead of hanging the test.
#include <QReadWriteLock>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace ZqBase {

inline bool nestedReadPassesWaitingWriter(QReadWriteLock &lock, std::function<void()> write,
                                          std::function<void()> nestedRead)
{
    struct State
    {
        std::promise<void> holding;
        std::promise<void> writerWaits;
        std::promise<void> done;
    };
    auto state = std::make_shared<State>();
    std::future<void> holding = state->holding.get_future();
    std::future<void> done = state->done.get_future();
    std::shared_future<void> writerWaits = state->writerWaits.get_future().share();

    std::thread reader([&lock, state, nestedRead, writerWaits] {
        lock.lockForRead();
        state->holding.set_value();
        writerWaits.wait();
        nestedRead();
        lock.unlock();
        state->done.set_value();
    });
    holding.wait();
    std::thread writer(write);
    // A waiting writer turns new readers away: try until one is.
    for (;;) {
        if (!lock.tryLockForRead())
            break;
        lock.unlock();
        std::this_thread::yield();
    }
    state->writerWaits.set_value();
    const bool passed = done.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    if (passed) {
        reader.join();
        writer.join();
    } else {
        reader.detach();
        writer.detach();
    }
    return passed;
}

} // namespace ZqBase
