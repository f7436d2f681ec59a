#include "rtcbusiness/selection/RSelectVideoThreadV4.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/room/ZQSdk.h"

namespace Zq::RRtc {

RSelectVideoThreadV4::RSelectVideoThreadV4(RRtcBusinessConfig config, RClock &clock,
                                           RequestSink sink, ZQ::IZentrolConference *conference)
    : RSelectVideoThread(config, clock, std::move(sink))
    , m_cacheData(config.cache())
    , m_conference(conference)
{
    if (RRazUvodaCache *c = config.cache())
        c->setMaxSelectLimit(12);
}

RSelectVideoThreadV4::~RSelectVideoThreadV4()
{
    // No cycle may run on into the snapshot or the overrides of this class
    // once they start to go.
    endThread();
}

void RSelectVideoThreadV4::stop()
{
    rtraceLog(2, "RSelectVideoThreadV4 stop Start");
    {
        RRecursiveMutexLocker hold(selectionLock());
        if (isRunning()) {
            setRunningFlag(false);
            leaveNow();
        }
    }
    // The leave's pushes go out after the lock is released.
    deliverPushes();
    rtraceLog(2, "RSelectVideoThreadV4 stop End");
}

void RSelectVideoThreadV4::beginCycle()
{
    m_cacheData.refresh();
}

RTermSrcId RSelectVideoThreadV4::cycleSpeaker()
{
    const std::uint32_t speaker = m_cacheData.speakerTermId();
    if (speaker == 0)
        return RTermSrcId();
    const Zq::RRazUvodaItemState state = m_cacheData.speakerTermState();
    return RTermSrcId(speaker, state.selectPrimryVideoId(), state.suid());
}

std::list<RTermSrcId> RSelectVideoThreadV4::cycleLockIds()
{
    return m_cacheData.newLockTerminals();
}

int RSelectVideoThreadV4::cyclePlaceHolder()
{
    return m_cacheData.placeHolder();
}

bool RSelectVideoThreadV4::sendCycleRequests(Requests requests)
{
    ZQ::IZentrolConference *conference = m_conference;
    if (!conference) {
        // The wrapper exists once the engine was made; never make one here.
        ZQ::ZQSdk *sdk = ZQ::ZQSdk::current();
        conference = sdk ? sdk->ConferenceInterface() : nullptr;
    }
    return selectVideoSdkV2(std::move(requests), conference);
}

void RSelectVideoThreadV4::afterLeave()
{
    m_cacheData.clear(true);
}

} // namespace Zq::RRtc
