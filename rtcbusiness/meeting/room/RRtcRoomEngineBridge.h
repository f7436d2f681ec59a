#pragma once

#include "corvend_export.h"
#include "rtcbusiness/shared/enginebridge/RRtcEngineBridge.h"

namespace Zq::RRtc {

// The meeting library's engine bridge: the control core's engine callback
// over ZQSdk, and the engine through ZQSdkUnderline. Installed when the
// library is loaded; install() may be called again.
class CORVEND_EXPORT RRtcRoomEngineBridge : public RRtcEngineBridge
{
public:
    Zq::RRtcEngineObserver *createEngineCallback(RRtcControl *control) override;
    Zq::RRtcEngieSignals *engineSignals() override;
    void setNewVerSign(bool sign) override;
    int initEngine(bool newRestful, const std::string &appId) override;
    void release() override;
    void stopEngine() override;
    RRtcVideoProcessSeam *createVideoProcess(RRtcMasterControl *ctrl) override;
    RRtcAudioDevices *audioDevices() override;
    int setAudioNsStatus(int mode) override;
    int networkQuality(int &quality) override;
    void setProbeInfo(const std::string &token, const std::string &domains, bool edgeGroup,
                      std::uint64_t userId) override;
    std::unique_ptr<RRtcAudioManagerSeam>
    createAudioManager(const RRtcBusinessConfig &config) override;
    std::unique_ptr<RRtcBusiness>
    createVideoDeviceManager(const RRtcBusinessConfig &config) override;
    std::unique_ptr<RRtcCameraManagerSeam>
    createCameraManager(const RRtcBusinessConfig &config) override;

    // Installs the library's bridge.
    static void install();
};

} // namespace Zq::RRtc
