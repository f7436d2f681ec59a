/*
 * Declares the abstract interface for local video streams and screen layouts. Stream calls name
 * their stream by id, so a camera is chosen or read for one stream at a time, and layout calls
 * pass screen settings, a geometry record or an encoded message. Outcomes are RResult values.
 */
#pragma once

#include "rtcrecords/RFacadeRecords.h"

#include <cstdint>
#include <list>
#include <string>

namespace rudvane {

// Forward declarations are enough because these types appear here only as pointers or references;
// code that looks inside them needs their own headers.
class RVideoStreamCallBack;
class RRtcRenderSink;
struct RRtcLayoutInfo;

// Local video streams, their cameras, and the screens and layout geometry
// of the layout handlers.
class RVideoStreamMgr
{
public:
    virtual void setCallBack(RVideoStreamCallBack *callBack) = 0;
    virtual RVideoStreamCallBack *getCallBack() = 0;
    virtual RResult getDevMode(int &mode) = 0;
    virtual RResult getDevList(std::list<RVideoInfo> &list) = 0;
    virtual RResult startVideo(int streamId, int profileType) = 0;
    virtual RResult startVideo(int streamId, void *unused, int profileType) = 0;
    virtual RResult stopVideo(int streamId) = 0;
    virtual RResult muteVideo(int streamId) = 0;
    virtual RResult unmuteVideo(int streamId) = 0;
    virtual RResult setCurrentDevice(int streamId, const std::string &deviceId) = 0;
    virtual RResult getCurrentDevice(int streamId, std::string &deviceId) = 0;
    virtual RResult reserved(int, int, int, int, int) = 0;
    virtual RResult subscribeVideo(uint64_t userId, RRtcRenderSink *sink) = 0;
    virtual RResult setScreens(const std::list<RScreenSetting> &screens) = 0;
    virtual RResult getScreensAndModes(std::string &out) = 0;
    virtual RResult screensFinished() = 0;
    virtual RResult setGeometry(const RRtcLayoutInfo &layout) = 0;
    virtual RResult sendLayoutMessage(const std::string &message, std::string &reply) = 0;

protected:
    // Not virtual and not public: an implementation must be destroyed through its concrete type.
    ~RVideoStreamMgr() = default;
};

} // namespace rudvane
