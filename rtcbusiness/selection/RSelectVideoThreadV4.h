#pragma once

#include "rtcbusiness/selection/RSelectVideoCacheData.h"
#include "rtcbusiness/selection/RSelectVideoThread.h"

namespace Zq::RRtc {

// The version-4 selection business: the cycle of RSelectVideoThread over a
// snapshot of the cache refreshed at the top of every cycle (the speaker,
// the locked terminals and the place-holder state come from it), with the
// cache's stream-class limit set to 12, a stop that leaves the meeting at
// once, and no push of a layout list without layouts.
class CORVEND_EXPORT RSelectVideoThreadV4 : public RSelectVideoThread
{
public:
    explicit RSelectVideoThreadV4(RRtcBusinessConfig config, RClock &clock = RClock::system(),
                                  RequestSink sink = nullptr);
    ~RSelectVideoThreadV4() override;

    // Leaves the meeting on the caller's thread when the cycle runs; the
    // cycle then waits for the next start. One leave per stop.
    void stop() override;
    const RSelectVideoCacheData &snapshot() const { return m_cacheData; }

protected:
    void beginCycle() override ZQ_REQUIRES(selectionLock());
    RTermSrcId cycleSpeaker() override ZQ_REQUIRES(selectionLock());
    std::list<RTermSrcId> cycleLockIds() override ZQ_REQUIRES(selectionLock());
    int cyclePlaceHolder() override ZQ_REQUIRES(selectionLock());
    bool pushesEmptyLayouts() const override { return false; }
    void afterLeave() override ZQ_REQUIRES(selectionLock());

private:
    RSelectVideoCacheData m_cacheData;
};

} // namespace Zq::RRtc
