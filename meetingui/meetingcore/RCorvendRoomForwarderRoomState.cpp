// The room's state changes besides its join, leave and end, handed to the
// room listener.
#include "meetingui/meetingcore/RCorvendRoomForwarder.h"
#include "meetingui/meetingcore/RRtcRoomListener.h"

namespace Zq::RDaveVOPresenter {

void RCorvendRoomForwarder::onRoomStateConfirm(rudvane::RResult result, rudvane::eRoomState state)
{
    const RFacadeResult r = resultOf(result);
    const int s = static_cast<int>(state);
    reportFeature([&](RRtcRoomListener *l) { l->onRoomStateConfirm(r, s); });
}

} // namespace Zq::RDaveVOPresenter
