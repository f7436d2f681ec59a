#pragma once

#include "messages/RInviteOptions_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcbusiness/shared/rest/RRestfulSeams.h"
#include "rtcshared_export.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Zq {
class RThreadWrapper;
}

namespace Zq::RRtc {

class RRazUvodaRestfulBusiness;

// One routing row: a REST result whose endpoint (and action, -1 any) match
// goes to `call` of the consumer of `kind`. `whileRunning`: only while the
// thread's stop flag is clear.
struct RTCSHARED_EXPORT RRestfulRoute
{
    std::string endpoint;
    int action = -1;
    bool whileRunning = false;
    RRestfulConsumerKind kind = RRestfulConsumerKind::ConfState;
    std::string call;
};

// The worker that carries REST requests off the callers' threads. Callers
// queue bus requests with addRequst; the worker serves them one at a time in
// queue order through the REST business's dispatcher and routes each result,
// by endpoint, to the business object that consumes it.
//
// The routing table, the endpoints whose queued requests a newer one may
// replace, and the follow-up after a result are injected, so the application
// business library builds its own form of the thread from this class.
//
// Threads: any thread queues; one worker (the core library's thread
// wrapper) serves. The queue is under m_lock; the wiring is set before the
// first request and read by the worker afterwards (under m_wiringLock).
class RTCSHARED_EXPORT RRestfulThread : public RRtcBusiness
{
public:
    // Runs on the worker after a result was routed (the login follow-up).
    using FollowUp =
        std::function<void(const slothjson::RMessageResponse_t &, const slothjson::RMessage_t &)>;
    // The REST exchange of a request; by default the REST business's update.
    using Executor = std::function<slothjson::RMessageResponse_t(slothjson::RMessage_t *)>;

    // The idle wait of the worker between passes.
    static constexpr int kIdleWaitMs = 500;

    explicit RRestfulThread(RRtcBusinessConfig config,
                            const std::string &name = "RazUvodaRestfulThread");
    ~RRestfulThread() override;
    RRestfulThread(const RRestfulThread &) = delete;
    RRestfulThread &operator=(const RRestfulThread &) = delete;

    std::string sign() override;

    // 0 queued. -1 refused: the thread is stopped (logged with the endpoint),
    // so the caller can answer its own request at once.
    int addRequst(const slothjson::RMessage_t &msg);
    int start();
    int stop();
    void stopRestfulThread();
    void setRunning();
    bool isRequestRosterFinished() const;
    void setRequestRosterFinished();
    bool isRunning() const { return m_running; }
    bool isStopped() const { return m_stopped; }
    std::size_t queuedCount() const;

    // ---- wiring (before the first request) ----
    void setRestfulBusiness(RRazUvodaRestfulBusiness *business);
    void setExecutor(Executor executor);
    void setRouting(std::vector<RRestfulRoute> routes);
    void setConsumer(RRestfulConsumerKind kind, RRestfulResultConsumer *consumer);
    // Endpoints whose queued request a newer one with the same action
    // replaces: list loads, whose latest request answers for all of them.
    void setMergeableEndpoints(std::set<std::string> endpoints);
    void setFollowUp(FollowUp followUp);
    // The list loads after a login (the Corvend follow-up uses it).
    void setListLoader(RRestfulListLoader *loader);

    // The rows both business libraries route alike: the meeting list, the
    // rosters, the terminal lists and the login answers.
    static std::vector<RRestfulRoute> sharedRouting();
    // The shared rows, then `own`. A result matches at most one row of
    // either library's table (no endpoint is routed twice for one action),
    // so where a row stands does not change where a result goes.
    static std::vector<RRestfulRoute> withSharedRouting(std::vector<RRestfulRoute> own);
    // The routing of the RTC business library: the shared rows and its own.
    static std::vector<RRestfulRoute> corvendRouting();
    static std::set<std::string> corvendMergeableEndpoints();
    // The Corvend follow-up after "rrazuvoda:rapp:login:loginlogin".
    void loginFollowUp(const slothjson::RMessageResponse_t &response,
                       const slothjson::RMessage_t &request);

protected:
    static bool restfulRazUvodaThreadProc(void *obj);
    bool restfulProcess();

private:
    bool popMessage(slothjson::RMessage_t &out);
    void sendMessage(const slothjson::RMessageResponse_t &response,
                     const slothjson::RMessage_t &request);
    void readPluginFlags();
    void wakeWorker();

    const std::string m_name;
    mutable RMutex m_lock;
    std::list<slothjson::RMessage_t> m_queue ZQ_GUARDED_BY(m_lock);

    // The idle wait, woken by a new request or a stop.
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;

    std::unique_ptr<RThreadWrapper> m_thread;
    std::atomic<bool> m_running{false};
    // Per instance: stopping one thread does not refuse the other's requests.
    std::atomic<bool> m_stopped{false};
    std::atomic<bool> m_rosterFinished{false};

    // Read once in the constructor, then only read.
    bool m_addressBook = true;
    bool m_liveList = true;
    bool m_meetList = true;
    slothjson::RInviteOptions_t m_inviteOptions;

    mutable RMutex m_wiringLock;
    Executor m_executor ZQ_GUARDED_BY(m_wiringLock);
    std::vector<RRestfulRoute> m_routes ZQ_GUARDED_BY(m_wiringLock);
    std::map<RRestfulConsumerKind, RRestfulResultConsumer *>
        m_consumers ZQ_GUARDED_BY(m_wiringLock);
    std::set<std::string> m_mergeable ZQ_GUARDED_BY(m_wiringLock);
    FollowUp m_followUp ZQ_GUARDED_BY(m_wiringLock);
    RRestfulListLoader *m_loader ZQ_GUARDED_BY(m_wiringLock) = nullptr;
};

} // namespace Zq::RRtc
