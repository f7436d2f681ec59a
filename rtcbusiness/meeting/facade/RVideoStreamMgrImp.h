#pragma once

#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"

#include <atomic>

namespace rudvane {

// Holds the caller's video-stream callback, which is also the hub's target of
// decoded frames (null clears it). The stream operations are not carried out
// by this library yet: 103 "nonsupport".
class RVideoStreamMgrImp final : public RVideoStreamMgr
{
public:
    RVideoStreamMgrImp() = default;
    ~RVideoStreamMgrImp() = default;

    void setCallBack(RVideoStreamCallBack *callBack) override;
    RVideoStreamCallBack *getCallBack() override;
    RResult getDevMode(int &mode) override;
    RResult getDevList(std::list<RVideoInfo> &list) override;
    RResult startVideo(int streamId, int profileType) override;
    RResult startVideo(int streamId, void *unused, int profileType) override;
    RResult stopVideo(int streamId) override;
    RResult muteVideo(int streamId) override;
    RResult unmuteVideo(int streamId) override;
    RResult setCurrentDevice(int streamId, const std::string &deviceId) override;
    RResult getCurrentDevice(int streamId, std::string &deviceId) override;
    RResult reserved(int, int, int, int, int) override;
    RResult subscribeVideo(uint64_t userId, RRtcRenderSink *sink) override;
    RResult setScreens(const std::list<RScreenSetting> &screens) override;
    RResult getScreensAndModes(std::string &out) override;
    RResult screensFinished() override;
    RResult setGeometry(const RRtcLayoutInfo &layout) override;
    RResult sendLayoutMessage(const std::string &message, std::string &reply) override;

private:
    std::atomic<RVideoStreamCallBack *> m_callBack{nullptr};
};

} // namespace rudvane
