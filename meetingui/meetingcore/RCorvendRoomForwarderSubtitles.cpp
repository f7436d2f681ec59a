// The room forwarder's live-subtitle reports, handed to the listener.
#include "meetingui/meetingcore/RCorvendRoomForwarder.h"
#include "meetingui/meetingcore/RRtcRoomListener.h"

namespace Zq::RDaveVOPresenter {

void RCorvendRoomForwarder::onRealTimeSubTitlePermission(int roomId, int termId, int permission)
{
    reportFeature(
        [&](RRtcRoomListener *l) { l->onRealTimeSubTitlePermission(roomId, termId, permission); });
}

void RCorvendRoomForwarder::onRealTimeSubTitleTransEnable(bool state, int errorCode,
                                                          std::string reason)
{
    reportFeature([&](RRtcRoomListener *l) {
        l->onRealTimeSubTitleTransEnable(state ? 1 : 0, errorCode, reason);
    });
}

} // namespace Zq::RDaveVOPresenter
