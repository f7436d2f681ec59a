#include "meetingui/presenters/RChatBusiness.h"

#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIChatView.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

namespace Zq::RDaveVOPresenter {

RChatBusiness::RChatBusiness(QObject *parent)
    : RBusinessBase(parent)
{}

RChatBusiness::~RChatBusiness() = default;

rudvane::RUserInfo RChatBusiness::chatUserOf(const RFacadeUserInfo &user)
{
    // The engine's record of a peer: an online participant of the room.
    rudvane::RUserInfo info;
    info.userId = static_cast<int>(user.userId);
    info.userName = user.name;
    info.isOnLine = true;
    return info;
}

void RChatBusiness::init(std::shared_ptr<Param> param)
{
    RBusinessBase::init(std::move(param));
    if (m_roomCallBack) {
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomLeaveConfirm, this,
                &RChatBusiness::slot_roomLeaveConfirm, Qt::QueuedConnection);
        // The adapter emits on the GUI thread already; the text is no Qt type.
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_RecvIMMessage, this,
                &RChatBusiness::slot_RecvIMMessage, Qt::DirectConnection);
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomJoinConfirm, this,
                [this](RFacadeResult result, RFacadeRoomInfo room) {
                    if (!result.bSuccess || room.isWaitArea || !m_param || !m_param->chatView)
                        return;
                    rudvane::RUserInfo me;
                    me.userId = static_cast<int>(room.userId);
                    me.isOnLine = true;
                    if (rudvane::RRoomControlMgr *control = m_param->roomControlMgr) {
                        rudvane::RUserInfo known;
                        // The room answers an empty record for a user its
                        // terminal list does not hold yet: the join's id stays.
                        if (control->getUserInfo(known, me.userId).bSuccess && known.userId > 0)
                            me = known;
                    }
                    m_param->chatView->onUserList(me);
                });
        // Those already in the room when we join come with the room's list,
        // not as joins: the chat loads its members from it.
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_UserListConfirm, this,
                &RChatBusiness::slot_UserListConfirm, Qt::QueuedConnection);
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_UserJoinConfirm, this,
                [this](RFacadeUserInfo user) { slot_userJoinConfirm(chatUserOf(user)); });
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_UserLeaveConfirm, this,
                [this](qint64 userId) {
                    RFacadeUserInfo user;
                    user.userId = userId;
                    slot_userLeaveConfirm(chatUserOf(user));
                });
        // A rename changes the member's name in the chat; a member moved to
        // the waiting area is no longer one to write to.
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_ParticipantEvent, this,
                &RChatBusiness::slot_participantEvent, Qt::DirectConnection);
    }
    if (m_param && m_param->chatView)
        m_sendConnection = m_param->chatView->signal_sendMsg.connect(
            [this](const std::list<int> &ids, const std::string &text) {
                slot_sendIMMessage(ids, text);
            });
}

void RChatBusiness::slot_sendIMMessage(const std::list<int> &userIds, const std::string &message)
{
    RIChatView *view = m_param ? m_param->chatView : nullptr;
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!view)
        return;
    rudvane::RResult result;
    if (room) {
        result = room->SendIMMessage(userIds, message);
    } else {
        result.bSuccess = false;
        result.strErrorReason = "not in a meeting";
    }
    // A failed send is reported as well: the chat window would otherwise
    // show the message as sent.
    if (!result.bSuccess)
        rtraceLog(2, "RChatBusiness::slot_sendIMMessage failed {0}", result.iErrorCode);
    view->onSendIMMessageResult(result.bSuccess, result.strErrorReason);
}

void RChatBusiness::slot_RecvIMMessage(int userId, const std::string &message)
{
    if (m_param && m_param->chatView)
        m_param->chatView->onRecvIMMessage(userId, message);
}

void RChatBusiness::slot_userJoinConfirm(rudvane::RUserInfo user)
{
    if (m_param && m_param->chatView)
        m_param->chatView->addChatMember(user);
}

void RChatBusiness::slot_userLeaveConfirm(rudvane::RUserInfo user)
{
    if (m_param && m_param->chatView)
        m_param->chatView->onUserLeave(user);
}

void RChatBusiness::slot_UserChangeNameConfirm(int userId, const std::string &name)
{
    if (m_param && m_param->chatView)
        m_param->chatView->updateUserName(userId, name);
}

void RChatBusiness::slot_UserJoinWaitArea(rudvane::RUserInfo user)
{
    if (m_param && m_param->chatView)
        m_param->chatView->onUserJoinWaitArea(user);
}

void RChatBusiness::slot_participantEvent(const RParticipantEvent &event)
{
    switch (event.kind) {
    case RParticipantEvent::Rename:
        slot_UserChangeNameConfirm(event.userId, event.text);
        break;
    case RParticipantEvent::WaitAreaJoin:
        for (const RFacadeUserInfo &user : event.users)
            slot_UserJoinWaitArea(chatUserOf(user));
        break;
    default:
        break;
    }
}

void RChatBusiness::slot_roomLeaveConfirm(RFacadeResult)
{
    if (m_param && m_param->chatView)
        m_param->chatView->onRoomLeave();
}

void RChatBusiness::slot_UserListConfirm(RFacadeResult result)
{
    RIChatView *view = m_param ? m_param->chatView : nullptr;
    if (!result.bSuccess || !view)
        return;
    rudvane::RUserInfo me;
    if (rudvane::RRoomControlMgr *room = m_param->roomControlMgr)
        room->getUserInfo(me, room->getUserId(rudvane::eRUserIdType(4)));
    view->onUserList(me);
}

} // namespace Zq::RDaveVOPresenter
