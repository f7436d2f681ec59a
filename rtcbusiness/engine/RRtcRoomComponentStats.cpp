// The room component's switch of the engine's media statistics.

#include "platform/corelib/RLog.h"
#include "rtcbusiness/engine/RRtcRoomComponent.h"
#include "rtcbusiness/engine/RRtcRoomEngine.h"

namespace Zq {
namespace RRtc {

void RRtcRoomComponent::reportMediaStats(
    const std::function<void(rudvane::RMediaStatsObserver &)> &report)
{
    RMutexLocker hold(m_mediaStatsLock);
    if (rudvane::RMediaStatsObserver *observer = m_mediaStatsObserver.load())
        report(*observer);
}

int RRtcRoomComponent::startMediaStats()
{
    RRtcRoomEngine *engine = RRtcRoomEngine::current();
    const int result = engine ? engine->startMediaStats() : -1;
    rtraceLog(2,
              "******* RRtcRoomComponent::startMediaStats: call sdk startMediaStats(), result: "
              "{0}  ******",
              result);
    return result;
}

int RRtcRoomComponent::stopMediaStats()
{
    RRtcRoomEngine *engine = RRtcRoomEngine::current();
    const int result = engine ? engine->stopMediaStats() : -1;
    rtraceLog(2,
              "******* RRtcRoomComponent::startMediaStats: call sdk stopMediaStats(), result: "
              "{0}  ******",
              result);
    return result;
}

} // namespace RRtc
} // namespace Zq
