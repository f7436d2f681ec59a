// The room's state changes besides its join, leave and end, handed to the
// room listener.
#include "meetingui/engine/RCorvendRoomForwarder.h"
#include "meetingui/engine/RRtcRoomListener.h"

namespace Zq::RDaveVOPresenter {

void RCorvendRoomForwarder::onRoomStateConfirm(rudvane::RResult result, rudvane::eRoomState state)
{
    const RFacadeResult r = resultOf(result);
    const int s = static_cast<int>(state);
    reportFeature([&](RRtcRoomListener *l) { l->onRoomStateConfirm(r, s); });
}

} // namespace Zq::RDaveVOPresenter
