// The room adapter's moderator reports, emitted on its own thread in the
// order the facade reported them.
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "platform/corelib/RLog.h"

namespace Zq::RDaveVOPresenter {

void RRtcRoomCallBack::onRoomLockConfirm(bool locked)
{
    rtraceLog(2, "RRtcRoomCallBack::onRoomLockConfirm {0}", locked);
    hand([this, locked] { Q_EMIT signal_RoomLockConfirm(locked); });
}

void RRtcRoomCallBack::onRoomRecordConfirm(RFacadeResult result, bool recording, int display)
{
    rtraceLog(2, "RRtcRoomCallBack::onRoomRecordConfirm success {0} code {1} recording {2}",
              result.bSuccess, result.iErrorCode, recording);
    hand([this, result, recording, display] {
        Q_EMIT signal_RoomRecordConfirm(result, recording, display);
    });
}

void RRtcRoomCallBack::onRoomLiveConfirm(RFacadeResult result, bool live)
{
    rtraceLog(2, "RRtcRoomCallBack::onRoomLiveConfirm success {0} code {1} live {2}",
              result.bSuccess, result.iErrorCode, live);
    hand([this, result, live] { Q_EMIT signal_RoomLiveConfirm(result, live); });
}

void RRtcRoomCallBack::onRoomLiveInfoConfirm(const rudvane::RLiveInfo &info)
{
    // The record holds the live password: its link's length only.
    rtraceLog(2, "RRtcRoomCallBack::onRoomLiveInfoConfirm link of {0} bytes",
              info.liveplayurl.size());
    hand([this, info] { Q_EMIT signal_RoomLiveInfoConfirm(info); });
}

void RRtcRoomCallBack::onRoomModeConfirm(int mode)
{
    rtraceLog(2, "RRtcRoomCallBack::onRoomModeConfirm {0}", mode);
    hand([this, mode] { Q_EMIT signal_onRoomModeConfirm(mode); });
}

void RRtcRoomCallBack::onAudientToRoomEnableConfirm(bool enabled)
{
    rtraceLog(2, "RRtcRoomCallBack::onAudientToRoomEnableConfirm {0}", enabled);
    hand([this, enabled] { Q_EMIT signal_AudientToRoomEnableConfirm(enabled); });
}

void RRtcRoomCallBack::onRoomInfoConfirm(RFacadeResult result, const rudvane::RRoomDetailInfo &info)
{
    rtraceLog(2, "RRtcRoomCallBack::onRoomInfoConfirm success {0} room {1}", result.bSuccess,
              info.roomId);
    hand([this, result, info] { Q_EMIT signal_RoomInfoConfirm(result, info); });
}

void RRtcRoomCallBack::onRoomReConnect(int state)
{
    rtraceLog(2, "RRtcRoomCallBack::onRoomReConnect {0}", state);
    // The presenters of the window, the bars and the captions follow the
    // reconnection through the confirmation a join also sends; the
    // moderator's menu hears the room's own reports alone.
    hand([this, state] {
        Q_EMIT signal_RoomReConnectConfirm(state);
        Q_EMIT signal_RoomFailover(state);
    });
}

} // namespace Zq::RDaveVOPresenter
