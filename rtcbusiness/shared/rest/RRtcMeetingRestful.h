#pragma once

#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcbusiness/shared/rest/RRestfulSeams.h"
#include "rtcshared_export.h"

#include <memory>
#include <string>

namespace Zq::RRtc {

class RRazUvodaRestfulBusiness;
class RRestfulThread;
class RRtcConferenceListMgrBusiness;

// The service requests of the meeting program's own master control: the
// sign-in, vote, dictionary and company-settings requests the room-control
// manager posts. The side-event process hands them to the conference-list
// manager here, which queues them on this object's REST threads; a thread
// asks the service through the REST business and routes each answer to the
// conference-state manager (or the audience manager), which reports it
// through the room callback.
//
// Two threads, so that a slow list load never holds a meeting's single
// actions: the ordinary one carries the sign-in, vote, company, invitation
// and single-meeting requests; the long-timer one the long list loads (the
// meeting list asked with a flag, scheduling, the live list, the audience
// list on entering).
//
// Threads: the requests come on the bus threads, the answers on the REST
// threads. The parts are made by the constructor and only read until the
// destructor, which stops the threads before anything they reach goes.
class RTCSHARED_EXPORT RRtcMeetingRestful : public RRestfulManagerCalls
{
public:
    // confState and audience: the consumers of the routed answers (not
    // owned; they outlive this object).
    RRtcMeetingRestful(RRtcBusinessConfig config, RRestfulResultConsumer *confState,
                       RRestfulResultConsumer *audience);
    ~RRtcMeetingRestful() override;
    RRtcMeetingRestful(const RRtcMeetingRestful &) = delete;
    RRtcMeetingRestful &operator=(const RRtcMeetingRestful &) = delete;

    RRazUvodaRestfulBusiness *business() const { return m_business.get(); }
    // The ordinary REST thread.
    RRestfulThread *thread() const { return m_thread.get(); }
    // The long-timer REST thread of the long list loads.
    RRestfulThread *longTimerThread() const { return m_longTimer.get(); }
    // The conference-list manager whose requests go on this object's thread.
    RRtcConferenceListMgrBusiness *conferenceList() const { return m_confList.get(); }
    // Stops the threads, the long-timer one first: queued requests stay
    // unanswered, new ones are refused. Called by the destructor; may be
    // called before.
    void stop();

    // The conference-list manager's operations ("setVoteInfo",
    // "getCommonInterface", "getConferenceList", "ScheduleMeeting",
    // "updateConference", "deleteConference", "getConferenceDetial"), and the
    // address-book manager's "terminals_invite" and "getMembersDetailInfo"
    // (queued here: 100, or 104 when the body does not decode or the thread
    // refused it); every other manager and operation is not handled here.
    slothjson::RMessageResponse_t call(Manager manager, const std::string &operation,
                                       slothjson::RMessage_t *msg, bool &handled) override;

private:
    slothjson::RMessageResponse_t queueInvitation(const slothjson::RMessage_t &msg);
    slothjson::RMessageResponse_t queueMemberDetail(const slothjson::RMessage_t &msg);

    std::unique_ptr<RRazUvodaRestfulBusiness> m_business;
    std::unique_ptr<RRestfulThread> m_thread;
    // Declared after the ordinary thread: made after it and gone before it.
    std::unique_ptr<RRestfulThread> m_longTimer;
    std::unique_ptr<RRtcConferenceListMgrBusiness> m_confList;
};

} // namespace Zq::RRtc
