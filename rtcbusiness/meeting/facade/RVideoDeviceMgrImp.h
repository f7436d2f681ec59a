#pragma once

#include "rtcbusiness/meeting/facade/RVideoDeviceMgr.h"

#include <atomic>

namespace rudvane {

// Holds the caller's camera callback, which the push subscriber calls. The
// camera list, the current camera, the preview, the mirrors, the capture
// profile and PTZ support go through the video component to the engine.
class RVideoDeviceMgrImp final : public RVideoDeviceMgr
{
public:
    RVideoDeviceMgrImp() = default;
    ~RVideoDeviceMgrImp() = default;

    void setCallBack(RVideoDevCallBack *callBack) override;
    RVideoDevCallBack *getCallBack() override;
    RResult setCurrentDevice(const std::string &deviceId) override;
    RResult getCurrentDevice(std::string &deviceId) override;
    RResult getDevList(std::list<RVideoInfo> &list) override;
    RResult startPreview(const std::string &deviceId, void *unused,
                         VimoroRtc::ZQVideoProfileType profileType) override;
    RResult stopPreview(const std::string &deviceId) override;
    RResult setEnableLocalMirror(const std::string &deviceId, bool enable) override;
    RResult setEnableSendMirror(const std::string &deviceId, bool enable) override;
    RResult getCurrentDeviceProfile(RVideoDeviceProfile &profile) override;
    bool getIsSupPTZ(const std::string &deviceId) override;

private:
    std::atomic<RVideoDevCallBack *> m_callBack{nullptr};
};

} // namespace rudvane
