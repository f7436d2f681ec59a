// The room adapter's participant events, emitted on its own thread in the
// order the facade reported them.
#include "meetingui/meetingcore/RRtcRoomCallBack.h"

namespace Zq::RDaveVOPresenter {

void RRtcRoomCallBack::onParticipantEvent(const RParticipantEvent &event)
{
    hand([this, event] {
        Q_EMIT signal_ParticipantEvent(event);
        if (event.kind == RParticipantEvent::ChairTransfer)
            Q_EMIT signal_ChairTransferConfirm(event.userId, event.otherId);
    });
}

} // namespace Zq::RDaveVOPresenter
