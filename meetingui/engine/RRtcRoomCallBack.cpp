/*
 * Logs each room report from the facade and re-emits it as a Qt signal with the same values. The
 * reports arrive on the facade's threads, and nothing is stored here, so the order of the signals
 * is the order of the calls. A successful join gives a second signal, the reconnect state, after
 * the join itself.
 */
#include "meetingui/engine/RRtcRoomCallBack.h"

#include "platform/corelib/RLog.h"

namespace Zq::RDaveVOPresenter {

RRtcRoomCallBack::RRtcRoomCallBack(QObject *parent)
    : QObject(parent)
{
    // Queued connections copy their arguments by registered type, so these must be known before
    // the first report. The names are spelled with the full namespace, as in the signal
    // declarations.
    qRegisterMetaType<RFacadeResult>("Zq::RDaveVOPresenter::RFacadeResult");
    qRegisterMetaType<RFacadeRoomInfo>("Zq::RDaveVOPresenter::RFacadeRoomInfo");
    qRegisterMetaType<RFacadeUserInfo>("Zq::RDaveVOPresenter::RFacadeUserInfo");
}

RRtcRoomCallBack::~RRtcRoomCallBack() = default;

void RRtcRoomCallBack::onRoomJoinConfirm(RFacadeResult result, RFacadeRoomInfo room)
{
    // The room number and the outcome only: the record holds the password.
    rtraceLog(2, "RRtcRoomCallBack::onRoomJoinConfirm room {0} success {1} code {2}", room.roomId,
              result.bSuccess, result.iErrorCode);
    // The join goes out before the reconnect state, so a receiver of both through queued
    // connections on one thread handles the join first. Someone admitted only to the waiting area
    // gets the join signal without state 1.
    Q_EMIT signal_RoomJoinConfirm(result, room);
    if (result.bSuccess && !room.isWaitArea)
        Q_EMIT signal_RoomReConnectConfirm(1);
}

void RRtcRoomCallBack::onRoomLeaveConfirm(RFacadeResult result)
{
    rtraceLog(2, "RRtcRoomCallBack::onRoomLeaveConfirm success {0}", result.bSuccess);
    Q_EMIT signal_RoomLeaveConfirm(result);
}

void RRtcRoomCallBack::onRoomEndConfirm(RFacadeResult result)
{
    rtraceLog(2, "RRtcRoomCallBack::onRoomEndConfirm success {0}", result.bSuccess);
    Q_EMIT signal_RoomEndConfirm(result);
}

void RRtcRoomCallBack::onUserJoinConfirm(RFacadeUserInfo user)
{
    rtraceLog(2, "RRtcRoomCallBack::onUserJoinConfirm user {0}", user.userId);
    Q_EMIT signal_UserJoinConfirm(user);
}

void RRtcRoomCallBack::onUserLeaveConfirm(std::int64_t userId)
{
    rtraceLog(2, "RRtcRoomCallBack::onUserLeaveConfirm user {0}", userId);
    Q_EMIT signal_UserLeaveConfirm(userId);
}

} // namespace Zq::RDaveVOPresenter
