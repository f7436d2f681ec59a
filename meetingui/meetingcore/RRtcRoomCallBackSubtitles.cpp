// The room adapter's live-subtitle reports, emitted on its own thread in
// the order the facade reported them.
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "platform/corelib/RLog.h"

namespace Zq::RDaveVOPresenter {

void RRtcRoomCallBack::onRealTimeSubTitlePermission(int roomId, int termId, int permission)
{
    rtraceLog(2, "RRtcRoomCallBack::onRealTimeSubTitlePermission room {0} term {1} permission {2}",
              roomId, termId, permission);
    hand([this, roomId, termId, permission] {
        Q_EMIT signal_changeRealTimeSubtitleLimit(roomId, termId, permission);
    });
}

void RRtcRoomCallBack::onRealTimeSubTitleTransEnable(int state, int errorCode,
                                                     const std::string &reason)
{
    rtraceLog(2, "RRtcRoomCallBack::onRealTimeSubTitleTransEnable state {0} code {1}", state,
              errorCode);
    hand([this, state, errorCode, reason] {
        Q_EMIT signal_onSubtitleTransEnable(state, errorCode, reason);
    });
}

} // namespace Zq::RDaveVOPresenter
