// The room's state changes besides its join, leave and end, emitted on the
// adapter's thread in the order the facade reported them.
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "platform/corelib/RLog.h"

namespace Zq::RDaveVOPresenter {

void RRtcRoomCallBack::onRoomStateConfirm(RFacadeResult result, int state)
{
    rtraceLog(2, "RRtcRoomCallBack::onRoomStateConfirm success {0} code {1} state {2}",
              result.bSuccess, result.iErrorCode, state);
    hand([this, result, state] { Q_EMIT signal_RoomStateConfirm(result, state); });
}

} // namespace Zq::RDaveVOPresenter
