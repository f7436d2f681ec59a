/*
 * Both recorders append under their own mutex, and their wait methods test the stored list with a
 * predicate, so something recorded before the wait began is not missed. Readers return copies,
 * which stay valid while other threads go on recording. The subscriber joins the shared registry
 * in its constructor and leaves it in its destructor, so it needs no further set-up by the test.
 */
#pragma once

// Recording ends of the hub for tests: a user-interface callback that keeps
// every push and request it gets, and a bus subscriber that keeps the
// notices of its endpoints. Both are called from any thread.

#include "rtcbusiness/shared/hub/RDaveVOCallback.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberInterface.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace hubtest {

class RecordingUi : public Zq::RRtc::RDaveVOCallback
{
public:
    int recv_push_msg(const slothjson::RMessage_t &msg) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_pushes.push_back(msg);
        m_changed.notify_all();
        // Differs from the -1 of the interface's default, so a caller can see that the push was
        // taken.
        return 1;
    }
    slothjson::RMessageResponse_t recv_msg(const std::string &json) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_requests.push_back(json);
        slothjson::RMessageResponse_t r;
        r.result.code = 100;
        r.data = "ui-answer";
        return r;
    }
    std::vector<slothjson::RMessage_t> pushes()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_pushes;
    }
    std::vector<std::string> requests()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_requests;
    }
    std::vector<slothjson::RMessage_t> pushesOf(const std::string &endpoint)
    {
        std::vector<slothjson::RMessage_t> out;
        // Filters the copy that pushes() returns; taking m_lock here as well would lock a
        // non-recursive mutex twice.
        for (const auto &m : pushes())
            if (m.header.endpoint == endpoint)
                out.push_back(m);
        return out;
    }
    // Waits (without sleeping) until `done` holds for the pushes.
    bool waitFor(const std::function<bool(const std::vector<slothjson::RMessage_t> &)> &done,
                 int timeoutMs = 30000)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        // `done` runs with m_lock held, so it must work on the vector it is given and not call
        // pushes() or requests(), which would deadlock.
        return m_changed.wait_for(hold, std::chrono::milliseconds(timeoutMs),
                                  [&] { return done(m_pushes); });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<slothjson::RMessage_t> m_pushes;
    std::vector<std::string> m_requests;
};

class RecordingSubscriber : public Zq::RRtc::RMessageSubscriberInterface
{
public:
    explicit RecordingSubscriber(std::set<std::string> endpoints)
        : m_endpoints(std::move(endpoints))
    {
        // Comes after m_endpoints is filled, so the registry can ask for the list at once.
        Zq::RRtc::RMessageSubscriberRegistry::instance().addSubscriber(this);
    }
    ~RecordingSubscriber() override
    {
        // Runs before the members are destroyed, so the mutex and lists still exist while the
        // registry lets go of the pointer.
        Zq::RRtc::RMessageSubscriberRegistry::instance().removeSubscriber(this);
    }
    void addSubscriberEndPoint(const std::string &endpoint) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // Changes the local set alone; the registry is not told about the new endpoint.
        m_endpoints.insert(endpoint);
    }
    std::set<std::string> getEndPointList() override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_endpoints;
    }
    bool contains(const std::string &endpoint) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_endpoints.count(endpoint) != 0;
    }
    void befor(slothjson::RMessage_t *) override {}
    void after(slothjson::RMessage_t *) override {}
    void customProcess(slothjson::RMessageResponse_t *response) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // Stores a copy, so the notice does not depend on how long the caller keeps its response.
        m_notices.push_back(*response);
        m_changed.notify_all();
    }
    std::vector<slothjson::RMessageResponse_t> notices()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_notices;
    }
    bool waitForCount(std::size_t n, int timeoutMs = 30000)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        return m_changed.wait_for(hold, std::chrono::milliseconds(timeoutMs),
                                  [&] { return m_notices.size() >= n; });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::set<std::string> m_endpoints;
    std::vector<slothjson::RMessageResponse_t> m_notices;
};

} // namespace hubtest
