// The room forwarder's meeting-feature reports (the chair's caption), handed
// to the listener unchanged.
#include "meetingui/engine/RCorvendRoomForwarder.h"
#include "meetingui/engine/RRtcRoomListener.h"

namespace Zq::RDaveVOPresenter {

void RCorvendRoomForwarder::reportFeature(const std::function<void(RRtcRoomListener *)> &call)
{
    // As every report: held while it runs, so that clearing the listener
    // waits for it.
    Zq::RMutexLocker calling(m_callMutex);
    RRtcRoomListener *listener = nullptr;
    {
        Zq::RMutexLocker lock(m_mutex);
        listener = m_listener;
    }
    if (listener)
        call(listener);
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
