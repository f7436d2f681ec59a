// The room forwarder's meeting-feature reports (the chair's caption), handed
// to the listener unchanged.
#include "meetingui/meetingcore/RCorvendRoomForwarder.h"
#include "meetingui/meetingcore/RRtcRoomListener.h"

namespace Zq::RDaveVOPresenter {

void RCorvendRoomForwarder::reportFeature(const std::function<void(RRtcRoomListener *)> &call)
{
    // As every report: registered while it runs, so that replacing the
    // listener waits for it.
    deliver(call);
}

void RCorvendRoomForwarder::onRoomSubtitleStart(const rudvane::RSubtitleInfo &info)
{
    reportFeature([&](RRtcRoomListener *l) { l->onRoomSubtitleStart(info); });
}

void RCorvendRoomForwarder::onRoomSubtitleStop()
{
    reportFeature([](RRtcRoomListener *l) { l->onRoomSubtitleStop(); });
}

} // namespace Zq::RDaveVOPresenter
