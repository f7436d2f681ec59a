#pragma once

#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <atomic>

namespace rudvane {

// Holds the caller's screen-share callback and the kept sharing configuration.
// The sharing operations are not carried out by this library yet: 103
// "nonsupport".
class RRScreenShareMgrImp final : public RRScreenShareMgr
{
public:
    RRScreenShareMgrImp() = default;
    ~RRScreenShareMgrImp() = default;

    void setCallBack(RScreenShareCallBack *callBack) override;
    RScreenShareCallBack *getCallBack() override;
    RResult startScreen(bool withVideo, const RScreenConfig &config) override;
    RResult startScreen() override;
    RResult setScreenConfig(const RScreenConfig &config) override;
    RResult setScreenSharePower(eScreenSharePower power) override;
    RResult setScreenShareLimitTimes(int count) override;
    RResult setScreenShareWaterMark(bool on) override;
    RResult stopScreen() override;
    RResult muteScreen() override;
    RResult unmuteScreen() override;
    RResult subscribeScreen(uint64_t userId, RRtcRenderSink *sink) override;
    RResult rspUserScreenApply(int userId, bool agree) override;
    RResult getScreenConfig(RScreenConfig &config) override;
    RResult unsubscribeScreen(uint64_t userId) override;
    RResult sendAnnotation(const RAnnotationInfo &info) override;
    eShareState getShareState() override;
    int getShareUserId() override;
    RResult setIsAllowMark(bool allow) override;
    RResult stopScreenByChair() override;
    RResult getCasRecvScreenConfig(RCasRecvScreenConfig &config) override;
    void updateScreenConfig(RScreenConfig config) override;
    void updateScreenConfig(int avType, bool sharedAudio) override;

    // The configuration the argument-less startScreen would use.
    RScreenConfig keptConfig() const;

private:
    // The chair's share permissions changed to these values (one of them
    // new), sent through the conference process; the kept configuration
    // takes them once the engine accepted (RRScreenShareMgrImpPermissions.cpp).
    RResult changePermissions(const char *topic, RScreenConfig wanted);
    std::atomic<RScreenShareCallBack *> m_callBack{nullptr};
    mutable Zq::RMutex m_configLock;
    RScreenConfig m_config ZQ_GUARDED_BY(m_configLock);
};

} // namespace rudvane
