#pragma once

#include "rtcbusiness/rest/RRestfulSeams.h"
#include "rtcshared_export.h"

namespace Zq::RRtc {

class RRtcMasterControl;

// The managers the meeting program's REST and side-event topics are handed
// to: the login manager (a link's join, the login home page's token), the
// lives manager (the live list, the login's domain) and the rosters manager
// (the address books, a group's members, the terminal list, the
// invitation's update) of the master control, and the conference-list and
// invitation requests of its meeting REST object (which queues them on its
// own thread). Looked up at each call; `handled` false where the master
// control holds no such manager.
class RTCSHARED_EXPORT RRtcMeetingManagerCalls : public RRestfulManagerCalls
{
public:
    explicit RRtcMeetingManagerCalls(RRtcMasterControl *ctrl);
    slothjson::RMessageResponse_t call(Manager manager, const std::string &operation,
                                       slothjson::RMessage_t *msg, bool &handled) override;

private:
    RRtcMasterControl *const m_ctrl;
};

} // namespace Zq::RRtc
