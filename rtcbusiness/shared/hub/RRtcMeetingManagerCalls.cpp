/*
 * Turns a manager tag and an operation name into a call on the matching business object of the
 * master control, and starts the loads that follow a login. The dispatcher tries the lives, login
 * and rosters objects first and hands what is left to the meeting REST object. The loaders share
 * one pattern: fetch the object through the master control, give up with false on a null pointer,
 * otherwise forward the arguments. No state is kept besides the master control pointer, which is
 * tested before each use.
 */
#include "rtcbusiness/shared/hub/RRtcMeetingManagerCalls.h"

#include "rtcbusiness/shared/components/RRtcLivesMgrBusiness.h"
#include "rtcbusiness/shared/database/RRtcDataBaseManager.h"
#include "rtcbusiness/shared/database/RRtcDataBaseMgrBusiness.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/login/RRtcLoginMgrBusiness.h"
#include "rtcbusiness/shared/rest/RRtcConferenceListMgrBusiness.h"
#include "rtcbusiness/shared/rest/RRtcMeetingRestful.h"
#include "rtcbusiness/shared/rosters/RRtcRostersMgrBusiness.h"

#include <utility>

namespace Zq::RRtc {

RRtcMeetingManagerCalls::RRtcMeetingManagerCalls(RRtcMasterControl *ctrl)
    : m_ctrl(ctrl)
{}

// Lives and Login requests end in their own block, so an operation unknown there comes back
// unhandled and is not tried elsewhere. A Rosters request that matches nothing goes on to the REST
// object, as does any other manager.
slothjson::RMessageResponse_t RRtcMeetingManagerCalls::call(Manager manager,
                                                            const std::string &operation,
                                                            slothjson::RMessage_t *msg,
                                                            bool &handled)
{
    // Cleared before the first return, so a caller can tell an empty response that means "nobody
    // took it" from a real answer. The branches below set it just before they forward the call.
    handled = false;
    if (!msg || !m_ctrl)
        return slothjson::RMessageResponse_t();
    if (manager == Manager::Lives) {
        RRtcLivesMgrBusiness *lives = m_ctrl->getLivesMgr();
        if (lives && operation == "getLives") {
            handled = true;
            return lives->getLives(msg);
        }
        if (lives && operation == "getLoginDomain") {
            handled = true;
            return lives->getLoginDomain(msg);
        }
        return slothjson::RMessageResponse_t();
    }
    if (manager == Manager::Login) {
        RAppBusiness::RRtcLoginMgrBusiness *login = m_ctrl->loginManager();
        if (login && operation == "updateAppLinkJoinMeeting") {
            handled = true;
            return login->updateAppLinkJoinMeeting(msg);
        }
        if (login && operation == "updateAppLoginHomePageToken") {
            handled = true;
            return login->updateAppLoginHomePageToken(msg);
        }
        return slothjson::RMessageResponse_t();
    }
    if (manager == Manager::Rosters) {
        RAppBusiness::RRtcRostersMgrBusiness *rosters = m_ctrl->getRosterMgrBusiness();
        using Op = slothjson::RMessageResponse_t (RAppBusiness::RRtcRostersMgrBusiness::*)(
            const slothjson::RMessage_t *);
        // getRosters is also called with a bool further down, so the member pointer type Op is
        // what selects the overload taking a message. A new entry must have exactly this
        // signature.
        static const std::pair<const char *, Op> ops[] = {
            {"getRosters", &RAppBusiness::RRtcRostersMgrBusiness::getRosters},
            {"getMembers", &RAppBusiness::RRtcRostersMgrBusiness::getMembers},
            {"getTermitList", &RAppBusiness::RRtcRostersMgrBusiness::getTermitList},
        };
        for (const auto &[name, op] : ops) {
            if (rosters && operation == name) {
                handled = true;
                return (rosters->*op)(msg);
            }
        }
        // Kept out of the table because its reply is not forwarded: the response is a no-error
        // result built from the request itself.
        if (rosters && operation == "update_invite") {
            handled = true;
            rosters->update_invite(msg);
            return RMessage::RMessageTool::noerror_result(*msg);
        }
    }
    // The meeting's own REST object: the invitations, a member's detail and
    // the conference lists.
    if (RRtcMeetingRestful *restful = m_ctrl->meetingRestful())
        return restful->call(manager, operation, msg, handled);
    // Reached when the master control has no REST object; handled is still false here.
    return slothjson::RMessageResponse_t();
}

// The result is false both when the database business is absent and when its own initialisation
// reports failure, so a caller cannot tell the two apart.
bool RRtcMeetingManagerCalls::initDataBaseManagerForLogin(const std::string &a,
                                                          const std::string &b)
{
    RAppBusiness::RRtcDataBaseMgrBusiness *db = m_ctrl ? m_ctrl->getDbBrokerMgrBusiness() : nullptr;
    return db && db->initDataBaseManagerForLogin(a, b);
}

bool RRtcMeetingManagerCalls::initDataBaseManagerForUrl(const std::string &domain,
                                                        const std::string &b)
{
    RAppBusiness::RRtcDataBaseMgrBusiness *db = m_ctrl ? m_ctrl->getDbBrokerMgrBusiness() : nullptr;
    return db && db->initDataBaseManagerForUrl(domain, b);
}

// Needs two objects in turn, the database business and the manager it shares. True means the suid
// was passed on.
bool RRtcMeetingManagerCalls::setMySuidOfTables(int suid)
{
    RAppBusiness::RRtcDataBaseMgrBusiness *db = m_ctrl ? m_ctrl->getDbBrokerMgrBusiness() : nullptr;
    const auto manager = db ? db->dataBaseManagerShared() : nullptr;
    if (!manager)
        return false;
    manager->setMySuid(suid);
    return true;
}

// The conference list hangs off the REST object, so either one being absent gives false; otherwise
// the list's own result is returned.
bool RRtcMeetingManagerCalls::getConferenceList(bool flag)
{
    RRtcMeetingRestful *restful = m_ctrl ? m_ctrl->meetingRestful() : nullptr;
    RRtcConferenceListMgrBusiness *list = restful ? restful->conferenceList() : nullptr;
    return list && list->getConferenceList(flag);
}

// True says only that the request was made, since nothing is read back from the rosters object.
// getTermitList works the same way, whereas getLives returns the manager's own result.
bool RRtcMeetingManagerCalls::getRosters(bool flag)
{
    RAppBusiness::RRtcRostersMgrBusiness *rosters =
        m_ctrl ? m_ctrl->getRosterMgrBusiness() : nullptr;
    if (!rosters)
        return false;
    rosters->getRosters(flag);
    return true;
}

bool RRtcMeetingManagerCalls::getLives(bool flag)
{
    RRtcLivesMgrBusiness *lives = m_ctrl ? m_ctrl->getLivesMgr() : nullptr;
    return lives && lives->getLives(flag);
}

bool RRtcMeetingManagerCalls::getTermitList()
{
    RAppBusiness::RRtcRostersMgrBusiness *rosters =
        m_ctrl ? m_ctrl->getRosterMgrBusiness() : nullptr;
    if (!rosters)
        return false;
    rosters->getTermitList();
    return true;
}

} // namespace Zq::RRtc
