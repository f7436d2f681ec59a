/*
 * Collects texts from several threads under one mutex and lets a test block until an expected text
 * has arrived. A waiter rescans the whole list on every wake-up, so an event added before the wait
 * began still counts. Texts and the ids of the threads that added them grow in step, index for
 * index.
 */
#pragma once

// A thread-safe list of texts that tests wait on with a generous bound.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hubtest {

class EventLog
{
public:
    void add(const std::string &text)
    {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_events.push_back(text);
            m_threads.push_back(std::this_thread::get_id());
        }
        // The inner scope has released the lock by now, so a woken waiter does not run straight
        // into a held mutex.
        m_changed.notify_all();
    }
    // Waits until `count` events equal `text`.
    bool waitFor(const std::string &text, int count = 1, int timeoutMs = 30000)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        return m_changed.wait_for(hold, std::chrono::milliseconds(timeoutMs), [&] {
            int seen = 0;
            for (const auto &e : m_events)
                if (e == text)
                    ++seen;
            // At least `count`, not exactly: with count 2, a third equal event still satisfies the
            // wait.
            return seen >= count;
        });
    }
    int count(const std::string &text)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        int seen = 0;
        for (const auto &e : m_events)
            if (e == text)
                ++seen;
        return seen;
    }
    // Waits until some event begins with `prefix`; returns it, or "" on time-out.
    std::string waitForPrefix(const std::string &prefix, int timeoutMs = 30000)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        std::string found;
        m_changed.wait_for(hold, std::chrono::milliseconds(timeoutMs), [&] {
            for (const auto &e : m_events)
                if (e.compare(0, prefix.size(), prefix) == 0) {
                    // Copied while the lock is held, because a later add may reallocate the
                    // vector.
                    found = e;
                    return true;
                }
            return false;
        });
        return found;
    }
    std::vector<std::string> events()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_events;
    }
    std::vector<std::thread::id> threads()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_threads;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<std::string> m_events;
    std::vector<std::thread::id> m_threads;
};

} // namespace hubtest
