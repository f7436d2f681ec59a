// The room-control manager's co-host role: the chair grants it to a
// participant or takes it back. The engine carries the request to the call
// server; the role as granted comes back through the engine's co-host
// report, which the terminal component keeps and hands to the room
// callback (onUserToCoHostConfirm, or onSetCoHostResult when refused).

#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/facade/RNonsupport.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgrImp.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"

namespace rudvane {

RResult RRoomControlMgrImp::setUserToCoHost(eRCoHostCtrlOp op, uint64_t userId)
{
    rtraceLog(2, "RRoomControlMgrImp::setUserToCoHost op {0} userId {1}", static_cast<int>(op),
              userId);
    Zq::RRtc::RRtcConferenceEngine *engine = Zq::RRtc::RRtcEnginePort::conferenceEngine();
    if (!engine)
        return nonsupport();
    // The engine names users by their 32-bit id.
    const std::list<unsigned> users{static_cast<unsigned>(userId & 0xffffffffu)};
    const int result = engine->CmdSetCoHosts(static_cast<int>(op), users);
    if (result != 0) {
        rtraceLog(3, "RRoomControlMgrImp::setUserToCoHost refused {0}", result);
        return RResult{false, 106, "CmdSetCoHosts"};
    }
    return RResult();
}

} // namespace rudvane
