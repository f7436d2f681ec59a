#pragma once

#include "messages/PelmarkLists_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcbusiness/shared/rest/RRestfulSeams.h"
#include "rtcshared_export.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace Zq::RRtc {

class RRestfulThread;

// The business object of the user's meeting list: turns the user
// interface's meeting-list requests into REST requests on the REST threads,
// keeps the cached meeting list in step with the service's answers and pushes
// what changed to the user interface. It never talks to the service itself.
//
// Threads: requests on the bus threads, answers on the REST threads. Each
// change of the cached list is one read-change-store step under the REST
// results table's lock, so a refresh and a deletion answered on the two REST
// threads at once cannot undo each other. Each meeting-list
// request carries a stamp among its header's traces, so that an answer that
// comes after the answer to a later request (the two threads answer
// independently) does not put the older list back, and a list asked for
// before a deletion was confirmed does not put the deleted meeting back.
class RTCSHARED_EXPORT RRtcConferenceListMgrBusiness : public RRtcBusiness,
                                                       public RRestfulResultConsumer
{
public:
    explicit RRtcConferenceListMgrBusiness(RRtcBusinessConfig config);
    ~RRtcConferenceListMgrBusiness() override;
    RRtcConferenceListMgrBusiness(const RRtcConferenceListMgrBusiness &) = delete;
    RRtcConferenceListMgrBusiness &operator=(const RRtcConferenceListMgrBusiness &) = delete;

    std::string sign() override;

    // The two REST threads of the master control (not owned; null: requests
    // are not queued).
    void setRestfulThreads(RRestfulThread *ordinary, RRestfulThread *longTimer);

    virtual slothjson::RMessageResponse_t ScheduleMeeting(const slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t getConferenceList(const slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t deleteConference(const slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t updateConference(const slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t getConferenceDetial(const slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t setVoteInfo(const slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t getCommonInterface(const slothjson::RMessage_t *msg);

    // The first list after a login, on the long-timer thread. Always true.
    bool getConferenceList(bool flag);

    void updateMeetingList(const slothjson::RMessageResponse_t &response);
    void removeMeetingList(const slothjson::RMessageResponse_t &response);
    void updateMeetingDetial(const slothjson::RMessageResponse_t &response);
    void updateEditMeetingList(const slothjson::RMessageResponse_t &response);
    static bool isequal(const slothjson::PelmarkLists_t &a, const slothjson::PelmarkLists_t &b);

    // The routed results of the REST threads, by the routing table's names.
    void restfulResult(const std::string &call, const slothjson::RMessageResponse_t &response,
                       const slothjson::RMessage_t &request) override;

private:
    enum class Check { None, ModeRequest, LivesRequest, OperatorRequest };
    slothjson::RMessageResponse_t queueRequest(const slothjson::RMessage_t *msg, Check check,
                                               bool longTimer);
    void pushReply(const slothjson::RMessageResponse_t &response, const std::string &data);
    // The meeting-list request's copy for the REST thread, stamped.
    slothjson::RMessage_t stampedListRequest(const slothjson::RMessage_t &request);
    // `stamp` 0: a request without a stamp, its answer never judged older
    // than another's, but the meetings deleted lately are left out of it.
    void updateMeetingList(const slothjson::RMessageResponse_t &response, std::uint64_t stamp);
    // Leaves out of an answer to request `stamp` (0: not known) the meetings
    // deleted since it was sent; caller holds the REST results table's lock.
    // Returns how many it left out.
    std::size_t dropDeleted(slothjson::PelmarkLists_t &list, std::uint64_t stamp);

    std::atomic<RRestfulThread *> m_ordinary{nullptr};
    std::atomic<RRestfulThread *> m_longTimer{nullptr};
    // The stamps of the meeting-list requests sent, and of the request whose
    // answer the cached list is; the latter moves only under the REST
    // results table's lock.
    std::atomic<std::uint64_t> m_listSent{0};
    std::atomic<std::uint64_t> m_listApplied{0};
    // The meetings whose deletion the service confirmed, each with the stamp
    // of the last list request sent by then: an answer to that request or an
    // earlier one may still hold the meeting. Taken inside the REST results
    // table's lock; kept until a list asked for after the deletion is used.
    struct Deleted
    {
        std::string confId;
        std::uint64_t sentBefore;
    };
    Zq::RMutex m_deletedLock;
    std::vector<Deleted> m_deleted ZQ_GUARDED_BY(m_deletedLock);
};

} // namespace Zq::RRtc
