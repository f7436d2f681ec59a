// The room forwarder's report of who speaks now, handed to the listener.
#include "meetingui/meetingcore/RCorvendRoomForwarder.h"
#include "meetingui/meetingcore/RRtcRoomListener.h"

namespace Zq::RDaveVOPresenter {

void RCorvendRoomForwarder::onUserSpeakConfirm(int userId, std::string name)
{
    reportFeature([&](RRtcRoomListener *l) { l->onUserSpeakConfirm(userId, name); });
}

} // namespace Zq::RDaveVOPresenter
