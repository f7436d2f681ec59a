#pragma once

#include "rtcbusiness/shared/rest/RRestfulSeams.h"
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
//
// It is also the REST process's loader of what follows a login: the
// databases of the master control's database business (where it has one),
// the meeting list of the meeting REST object's conference-list manager,
// the address books and terminal list of the rosters manager and the live
// list of the lives manager. A load whose manager is absent is skipped
// (false).
class RTCSHARED_EXPORT RRtcMeetingManagerCalls : public RRestfulManagerCalls,
                                                 public RRestfulListLoader
{
public:
    explicit RRtcMeetingManagerCalls(RRtcMasterControl *ctrl);
    slothjson::RMessageResponse_t call(Manager manager, const std::string &operation,
                                       slothjson::RMessage_t *msg, bool &handled) override;

    bool initDataBaseManagerForLogin(const std::string &a, const std::string &b) override;
    bool initDataBaseManagerForUrl(const std::string &domain, const std::string &b) override;
    bool setMySuidOfTables(int suid) override;
    bool getConferenceList(bool flag) override;
    bool getRosters(bool flag) override;
    bool getLives(bool flag) override;
    bool getTermitList() override;

private:
    RRtcMasterControl *const m_ctrl;
};

} // namespace Zq::RRtc
