#pragma once

#include "meetingui/meetingcore/RBusinessBase.h"
#include "meetingui/meetingcore/RParticipantEvent.h"
#include "meetingui/meetingcore/RRtcFacadeTypes.h"
#include "rtcrecords/RFacadeRecords.h"

#include <boost/signals2/connection.hpp>

#include <list>
#include <string>

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

// The in-meeting chat: sends what the user writes through the room, and
// hands received messages and roster changes to the chat view. GUI thread.
class MIVAREX_EXPORT RChatBusiness : public RBusinessBase
{
    Q_OBJECT
public:
    explicit RChatBusiness(QObject *parent = nullptr);
    ~RChatBusiness() override;

    void init(std::shared_ptr<Param> param) override;

    void slot_sendIMMessage(const std::list<int> &userIds, const std::string &message);
    void slot_RecvIMMessage(int userId, const std::string &message);
    void slot_userJoinConfirm(rudvane::RUserInfo user);
    void slot_userLeaveConfirm(rudvane::RUserInfo user);
    void slot_UserChangeNameConfirm(int userId, const std::string &name);
    void slot_UserJoinWaitArea(rudvane::RUserInfo user);
    void slot_roomLeaveConfirm(Zq::RDaveVOPresenter::RFacadeResult result);
    void slot_UserListConfirm(Zq::RDaveVOPresenter::RFacadeResult result);
    // The room's renames and moves to the waiting area.
    void slot_participantEvent(const Zq::RDaveVOPresenter::RParticipantEvent &event);

    static rudvane::RUserInfo chatUserOf(const RFacadeUserInfo &user);

private:
    // The view may outlive the presenter: its send signal must not reach a
    // presenter that is gone.
    boost::signals2::scoped_connection m_sendConnection;
};

} // namespace Zq::RDaveVOPresenter
