/*
 * Builds the REST side of a meeting (a business object, two threads and a conference-list
 * manager), wires the parts together and serves operations called by name. Conference-list
 * operations go on to the list manager, which queues them on either thread, while invitations and
 * member details are checked and queued on the ordinary thread here. The service's answers do not
 * come back through call: the threads hand them to the consumers set in the constructor.
 */
#include "rtcbusiness/shared/rest/RRtcMeetingRestful.h"

#include "messages/RRosterMember_Request_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"
#include "rtcbusiness/shared/rest/RRtcConferenceListMgrBusiness.h"
#include "rtcbusiness/shared/rosters/RRtcRostersMgrBusiness.h"

#include <vector>

namespace Zq::RRtc {

RRtcMeetingRestful::RRtcMeetingRestful(RRtcBusinessConfig config, RRestfulResultConsumer *confState,
                                       RRestfulResultConsumer *audience)
    : m_business(std::make_unique<RRazUvodaRestfulBusiness>(config))
    , m_thread(std::make_unique<RRestfulThread>(config, "RazUvodaMeetingRestfulThread"))
    , m_longTimer(std::make_unique<RRestfulThread>(config, "RazUvodaMeetingLongTimerRestfulThread"))
    , m_confList(std::make_unique<RRtcConferenceListMgrBusiness>(config))
{
    // Either thread routes whatever answer it gets to the same consumers.
    for (RRestfulThread *t : {m_thread.get(), m_longTimer.get()}) {
        t->setRestfulBusiness(m_business.get());
        t->setConsumer(RRestfulConsumerKind::ConfState, confState);
        t->setConsumer(RRestfulConsumerKind::Audience, audience);
        t->setConsumer(RRestfulConsumerKind::ConferenceList, m_confList.get());
    }
    m_confList->setRestfulThreads(m_thread.get(), m_longTimer.get());
}

// Members go in reverse order of declaration, so m_confList would be destroyed first while both
// threads still hold a plain pointer to it. Stopping them here ends that use.
RRtcMeetingRestful::~RRtcMeetingRestful()
{
    stop();
}

void RRtcMeetingRestful::stop()
{
    if (m_longTimer)
        m_longTimer->stop();
    if (m_thread)
        m_thread->stop();
}

// handled says that the operation belongs here, not that it worked: a refused request still sets
// it. It stays false for a null message, another manager or an unknown operation, and the response
// is then a default one.
slothjson::RMessageResponse_t RRtcMeetingRestful::call(Manager manager,
                                                       const std::string &operation,
                                                       slothjson::RMessage_t *msg, bool &handled)
{
    handled = false;
    if (msg && manager == Manager::Rosters && operation == "terminals_invite") {
        handled = true;
        return queueInvitation(*msg);
    }
    if (msg && manager == Manager::Rosters && operation == "getMembersDetailInfo") {
        handled = true;
        return queueMemberDetail(*msg);
    }
    if (!msg || manager != Manager::ConferenceList)
        return slothjson::RMessageResponse_t();
    if (operation == "setVoteInfo") {
        handled = true;
        return m_confList->setVoteInfo(msg);
    }
    if (operation == "getCommonInterface") {
        handled = true;
        return m_confList->getCommonInterface(msg);
    }
    // The meeting list and one meeting's schedule, change, removal and
    // details, queued on this object's thread like the requests above.
    using Op = slothjson::RMessageResponse_t (RRtcConferenceListMgrBusiness::*)(
        const slothjson::RMessage_t *);
    // The Op type picks the overload of getConferenceList that takes a message; the one taking a
    // bool does not match. A new operation with this signature needs just one more row.
    static const std::pair<const char *, Op> lists[] = {
        {"getConferenceList", &RRtcConferenceListMgrBusiness::getConferenceList},
        {"ScheduleMeeting", &RRtcConferenceListMgrBusiness::ScheduleMeeting},
        {"updateConference", &RRtcConferenceListMgrBusiness::updateConference},
        {"deleteConference", &RRtcConferenceListMgrBusiness::deleteConference},
        {"getConferenceDetial", &RRtcConferenceListMgrBusiness::getConferenceDetial},
    };
    for (const auto &[name, op] : lists) {
        if (operation == name) {
            handled = true;
            return (m_confList.get()->*op)(msg);
        }
    }
    rtraceLog(3, "RRtcMeetingRestful::call:{0} is not served in the meeting", operation);
    return slothjson::RMessageResponse_t();
}

slothjson::RMessageResponse_t
RRtcMeetingRestful::queueMemberDetail(const slothjson::RMessage_t &msg)
{
    // One member's address-book entry (the own one at the push-server
    // login): the REST business keeps the answer in the cache.
    slothjson::RRosterMember_Request_t request;
    // The body is decoded first, so a bad one never reaches the thread. The decoded record is not
    // used further: the original message is what gets queued.
    if (!slothjson::load_from_string(msg.data, request) || m_thread->addRequst(msg) != 0) {
        rtraceLog(3, "RRtcMeetingRestful::queueMemberDetail:not queued");
        return RMessage::RMessageTool::make_code_response(msg, RMessage::eParamError,
                                                          std::string());
    }
    return RMessage::RMessageTool::noerror_result(msg);
}

slothjson::RMessageResponse_t RRtcMeetingRestful::queueInvitation(const slothjson::RMessage_t &msg)
{
    // The meeting holds no address book: the invitation goes to the service
    // on this thread, completed from the meeting's own login and join.
    RRtcMasterControl *ctrl = m_business->masterCtrl();
    // Without a control or its cache there is nothing to complete the invitation from; the list
    // stays empty and the answer is eParamError.
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    const std::vector<slothjson::RMessage_t> requests =
        c ? RAppBusiness::RRtcRostersMgrBusiness::inviteRequests(msg, *c)
          : std::vector<slothjson::RMessage_t>();
    bool queued = !requests.empty();
    // addRequst stands on the left of && so that it runs for each request even after one was
    // refused. With three requests and the second refused, the first and third are queued, and the
    // caller still gets eParamError.
    for (const slothjson::RMessage_t &request : requests)
        queued = m_thread->addRequst(request) == 0 && queued;
    if (!queued) {
        rtraceLog(3, "RRtcMeetingRestful::queueInvitation:not queued");
        return RMessage::RMessageTool::make_code_response(msg, RMessage::eParamError,
                                                          std::string());
    }
    return RMessage::RMessageTool::noerror_result(msg);
}

} // namespace Zq::RRtc
