// The room component's hand-over of the engine's media statistics reports.

#include "rtcbusiness/shared/components/RRtcRoomComponent.h"

namespace Zq {
namespace RRtc {

void RRtcRoomComponent::reportMediaStats(
    const std::function<void(rudvane::RMediaStatsObserver &)> &report)
{
    RMutexLocker hold(m_mediaStatsLock);
    if (rudvane::RMediaStatsObserver *observer = m_mediaStatsObserver.load())
        report(*observer);
}

} // namespace RRtc
} // namespace Zq
