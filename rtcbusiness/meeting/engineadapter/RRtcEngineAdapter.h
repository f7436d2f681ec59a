#pragma once

#include "corvend_export.h"
#include "rtcbusiness/meeting/engineadapter/RRoomEngineOverZQSdk.h"
#include "rtcbusiness/meeting/engineadapter/RRtcZQSdkConferenceEngine.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"

namespace Zq::RRtc {

// The meeting library's adapter of the engine port over the engine SDK:
// the engine's life through ZQSdk and ZQSdkUnderline, the control core's
// engine callback, the device managers, and the two facets: the room
// components' engine (RRoomEngineOverZQSdk, handed out while the SDK holds
// an engine) and the conference business's (RRtcZQSdkConferenceEngine,
// always; it answers -1 while there is no engine). Installed once, when the
// library is loaded.
//
// Threads: any; the facets hold no state of their own and fetch the SDK
// object anew at each call.
class CORVEND_EXPORT RRtcEngineAdapter : public RRtcEnginePort
{
public:
    RRtcRoomEngine *room() override;
    RRtcConferenceEngine *conference() override;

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

    // The library's adapter (one for the process).
    static RRtcEngineAdapter &instance();
    // Installs the library's adapter as the process's port; may be called
    // again.
    static void install();

private:
    rudvane::RRoomEngineOverZQSdk m_room;
    RRtcZQSdkConferenceEngine m_conference;
};

} // namespace Zq::RRtc
