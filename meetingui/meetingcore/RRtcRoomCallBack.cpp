#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/meetingcore/RFacadeMetaTypes.h"

#include "platform/corelib/RLog.h"

#include <utility>

namespace Zq::RDaveVOPresenter {

RRtcRoomCallBack::RRtcRoomCallBack(QObject *parent)
    : QObject(parent)
{
    // The subtitle translation's reason travels as a std::string through
    // queued connections.
    registerFacadeMetaTypes();
    qRegisterMetaType<RFacadeResult>("Zq::RDaveVOPresenter::RFacadeResult");
    qRegisterMetaType<RFacadeRoomInfo>("Zq::RDaveVOPresenter::RFacadeRoomInfo");
    qRegisterMetaType<RFacadeUserInfo>("Zq::RDaveVOPresenter::RFacadeUserInfo");
}

RRtcRoomCallBack::~RRtcRoomCallBack() = default;

void RRtcRoomCallBack::hand(std::function<void()> emitter)
{
    // One posted delivery for the reports handed while it waits: a post per
    // report (an allocation and a wake of the GUI thread each) was most of
    // what a large room's joins cost the facade's thread.
    bool post = false;
    {
        Zq::RMutexLocker lock(m_mutex);
        m_handed.push_back(std::move(emitter));
        post = !std::exchange(m_deliveryPosted, true);
    }
    if (post)
        QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
}

void RRtcRoomCallBack::deliver()
{
    {
        Zq::RMutexLocker lock(m_mutex);
        m_deliveryPosted = false;
    }
    for (;;) {
        std::function<void()> next;
        bool post = false;
        {
            Zq::RMutexLocker lock(m_mutex);
            if (m_handed.empty())
                return;
            next = std::move(m_handed.front());
            m_handed.pop_front();
            // While reports wait behind this one, a delivery stays posted:
            // a slot that runs an event loop (a modal dialog) gets the rest
            // delivered from there, in their order, as before.
            post = !m_handed.empty() && !std::exchange(m_deliveryPosted, true);
        }
        if (post)
            QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
        next();
    }
}

void RRtcRoomCallBack::onRoomJoinConfirm(RFacadeResult result, RFacadeRoomInfo room)
{
    // The room number and the outcome only: the record holds the password.
    rtraceLog(2, "RRtcRoomCallBack::onRoomJoinConfirm room {0} success {1} code {2}", room.roomId,
              result.bSuccess, result.iErrorCode);
    hand([this, result, room] {
        Q_EMIT signal_RoomJoinConfirm(result, room);
        if (result.bSuccess && !room.isWaitArea)
            Q_EMIT signal_RoomReConnectConfirm(1);
    });
}

void RRtcRoomCallBack::onRoomLeaveConfirm(RFacadeResult result)
{
    rtraceLog(2, "RRtcRoomCallBack::onRoomLeaveConfirm success {0}", result.bSuccess);
    hand([this, result] { Q_EMIT signal_RoomLeaveConfirm(result); });
}

void RRtcRoomCallBack::onRoomEndConfirm(RFacadeResult result)
{
    rtraceLog(2, "RRtcRoomCallBack::onRoomEndConfirm success {0}", result.bSuccess);
    hand([this, result] { Q_EMIT signal_RoomEndConfirm(result); });
}

void RRtcRoomCallBack::onUserJoinConfirm(RFacadeUserInfo user)
{
    rtraceLog(2, "RRtcRoomCallBack::onUserJoinConfirm user {0}", user.userId);
    hand([this, user] { Q_EMIT signal_UserJoinConfirm(user); });
}

void RRtcRoomCallBack::onUserLeaveConfirm(std::int64_t userId)
{
    rtraceLog(2, "RRtcRoomCallBack::onUserLeaveConfirm user {0}", userId);
    hand([this, userId] { Q_EMIT signal_UserLeaveConfirm(userId); });
}

void RRtcRoomCallBack::onUserListConfirm(RFacadeResult result)
{
    rtraceLog(2, "RRtcRoomCallBack::onUserListConfirm success {0}", result.bSuccess);
    hand([this, result] { Q_EMIT signal_UserListConfirm(result); });
}

void RRtcRoomCallBack::onRecvIMMessage(int userId, const std::string &message)
{
    // A peer's words are never logged, only their size.
    rtraceLog(2, "RRtcRoomCallBack::onRecvIMMessage from {0}, {1} bytes", userId, message.size());
    hand([this, userId, message] { Q_EMIT signal_RecvIMMessage(userId, message); });
}

} // namespace Zq::RDaveVOPresenter
