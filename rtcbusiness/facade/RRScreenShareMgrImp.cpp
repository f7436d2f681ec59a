#include "rtcbusiness/facade/RRScreenShareMgrImp.h"

#include "rtcbusiness/facade/RNonsupport.h"

namespace rudvane {

void RRScreenShareMgrImp::setCallBack(RScreenShareCallBack *callBack)
{
    m_callBack.store(callBack);
}

RScreenShareCallBack *RRScreenShareMgrImp::getCallBack()
{
    return m_callBack.load();
}

RResult RRScreenShareMgrImp::startScreen(bool, const RScreenConfig &)
{
    return nonsupport();
}

RResult RRScreenShareMgrImp::startScreen()
{
    return nonsupport();
}

RResult RRScreenShareMgrImp::setScreenConfig(const RScreenConfig &)
{
    return nonsupport();
}

RResult RRScreenShareMgrImp::setScreenSharePower(eScreenSharePower)
{
    return nonsupport();
}

RResult RRScreenShareMgrImp::setScreenShareLimitTimes(int)
{
    return nonsupport();
}

RResult RRScreenShareMgrImp::setScreenShareWaterMark(bool)
{
    return nonsupport();
}

RResult RRScreenShareMgrImp::stopScreen()
{
    return nonsupport();
}

RResult RRScreenShareMgrImp::muteScreen()
{
    return nonsupport();
}

RResult RRScreenShareMgrImp::unmuteScreen()
{
    return nonsupport();
}

RResult RRScreenShareMgrImp::subscribeScreen(uint64_t, RRtcRenderSink *)
{
    return nonsupport();
}

RResult RRScreenShareMgrImp::rspUserScreenApply(int, bool)
{
    return nonsupport();
}

RResult RRScreenShareMgrImp::getScreenConfig(RScreenConfig &)
{
    return nonsupport();
}

RResult RRScreenShareMgrImp::unsubscribeScreen(uint64_t)
{
    return nonsupport();
}

RResult RRScreenShareMgrImp::sendAnnotation(const RAnnotationInfo &)
{
    return nonsupport();
}

eShareState RRScreenShareMgrImp::getShareState()
{
    return eShareNone;
}

int RRScreenShareMgrImp::getShareUserId()
{
    return -1;
}

RResult RRScreenShareMgrImp::setIsAllowMark(bool)
{
    return nonsupport();
}

RResult RRScreenShareMgrImp::stopScreenByChair()
{
    return nonsupport();
}

RResult RRScreenShareMgrImp::getCasRecvScreenConfig(RCasRecvScreenConfig &)
{
    return nonsupport();
}

void RRScreenShareMgrImp::updateScreenConfig(RScreenConfig config)
{
    Zq::RMutexLocker guard(m_configLock);
    m_config = config;
}

void RRScreenShareMgrImp::updateScreenConfig(int avType, bool sharedAudio)
{
    Zq::RMutexLocker guard(m_configLock);
    m_config.avType = avType;
    m_config.sharedAudio = sharedAudio;
}

RScreenConfig RRScreenShareMgrImp::keptConfig() const
{
    Zq::RMutexLocker guard(m_configLock);
    return m_config;
}

} // namespace rudvane
