/*
 * Abstract interface through which a caller starts, steers and queries screen sharing without
 * seeing how requests travel. Operations answer with an RResult, and the configuration getters
 * fill a record passed by reference. Changes to the sharing go out as requests, while the
 * updateScreenConfig pair only alters what the implementation remembers for a later start.
 */
#pragma once

#include "rtcrecords/RFacadeRecords.h"

#include <cstdint>

namespace rudvane {

class RScreenShareCallBack;
class RRtcRenderSink;

// The local user's screen sharing, other users' requests to share, the
// conference's sharing options and annotations.
class RRScreenShareMgr
{
public:
    virtual void setCallBack(RScreenShareCallBack *callBack) = 0;
    virtual RScreenShareCallBack *getCallBack() = 0;
    virtual RResult startScreen(bool withVideo, const RScreenConfig &config) = 0;
    virtual RResult startScreen() = 0;
    virtual RResult setScreenConfig(const RScreenConfig &config) = 0;
    virtual RResult setScreenSharePower(eScreenSharePower power) = 0;
    virtual RResult setScreenShareLimitTimes(int count) = 0;
    virtual RResult setScreenShareWaterMark(bool on) = 0;
    virtual RResult stopScreen() = 0;
    virtual RResult muteScreen() = 0;
    virtual RResult unmuteScreen() = 0;
    virtual RResult subscribeScreen(uint64_t userId, RRtcRenderSink *sink) = 0;
    virtual RResult rspUserScreenApply(int userId, bool agree) = 0;
    virtual RResult getScreenConfig(RScreenConfig &config) = 0;
    virtual RResult unsubscribeScreen(uint64_t userId) = 0;
    virtual RResult sendAnnotation(const RAnnotationInfo &info) = 0;
    virtual eShareState getShareState() = 0;
    virtual int getShareUserId() = 0;
    virtual RResult setIsAllowMark(bool allow) = 0;
    virtual RResult stopScreenByChair() = 0;
    virtual RResult getCasRecvScreenConfig(RCasRecvScreenConfig &config) = 0;
    virtual void updateScreenConfig(RScreenConfig config) = 0;
    virtual void updateScreenConfig(int avType, bool sharedAudio) = 0;

protected:
    // Protected and not virtual, so nobody can delete a manager through this interface; its
    // lifetime stays with whoever owns the concrete object.
    ~RRScreenShareMgr() = default;
};

} // namespace rudvane
