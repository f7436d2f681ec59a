#pragma once

#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"

namespace rudvane {

// The room components' engine over the meeting library's engine wrapper,
// the engine adapter's room facet: every call fetches the SDK object anew
// and answers -1 while there is none.
class RRoomEngineOverZQSdk final : public Zq::RRtc::RRtcRoomEngine
{
public:
    // True when the wrapper holds an engine (and is not being released);
    // never makes the wrapper.
    static bool engineExists();

    bool hasRoomControl() override;
    int setRoomPreInfo(const VimoroRtc::ZQRoomPreInfo &info) override;
    int joinChannel(const char *token, const char *roomId, std::uint64_t userId,
                    const VimoroRtc::ZentrolJoinOptions *options) override;
    int leaveChannel() override;
    int endChannel() override;
    int exitCAS(const std::string &reason) override;
    int startAudio() override;
    int stopAudio() override;
    int muteAudio() override;
    int unmuteAudio() override;
    int startVideo(VimoroRtc::ZQVideoProfileType profile) override;
    int stopVideo() override;
    int muteVideo() override;
    int unmuteVideo() override;
    int putShareData(const uint8_t *data, int length,
                     const VimoroRtc::ZQMediaFormat &format) override;
    int startScreen(int source, const VimoroRtc::ZQScreenParam &param) override;
    int stopScreen() override;
    int muteScreen() override;
    int unmuteScreen() override;
    // The SDK offers no such update: -9, its answer to a reserved operation.
    int updateScreenConfig(const VimoroRtc::ZQScreenParam &param) override;
    int setHandUp(bool up) override;
    int changeLocalName(const std::string &name) override;
    int dropTerminal(std::uint64_t userId) override;
    int sendBytesToTerminals(const std::list<std::uint32_t> &userIds, int type,
                             const std::string &data, bool answer) override;
    int moveCamera(const std::string &deviceId, int controlProtocol, int command) override;
    void setReConnectInfo(const VimoroRtc::ZQReConnectInfo &info) override;
    int getReConnectCountNum() override;
    int getReConnectCurrentNum() override;
    int gotoReConnect() override;
    std::vector<std::string> cameraIds() override;
    std::vector<std::pair<std::string, std::string>> cameras() override;
    int setCaptureDevice(int channel, const std::string &deviceId) override;
    int getCaptureDevice(int channel, std::string &deviceId) override;
    int openCaptureChannel(const std::string &deviceId) override;
    int closeCaptureChannel(int channel) override;
    int startChannelVideo(int channel, VimoroRtc::ZQVideoProfileType profile) override;
    int stopChannelVideo(int channel) override;
    int startPreview(const std::string &deviceId, VimoroRtc::ZQVideoProfileType profile) override;
    int stopPreview(const std::string &deviceId) override;
    // A camera's mirrors, capture profile and PTZ support
    // (RRoomEngineOverZQSdkCamera.cpp).
    int setDeviceParameter(const std::string &deviceId, int parameter, const void *value,
                           int size) override;
    bool deviceProfile(const std::string &deviceId, int &width, int &height, int &rate) override;
    std::string deviceFormat(const std::string &deviceId) override;
    bool isPtzSupported(const std::string &deviceId, int controlProtocol) override;
    int runningStatusNotify(int kind, int value, const std::string &text) override;

    // The room controls of the components (RRoomEngineOverZQSdkControls.cpp).
    int startMediaStats() override;
    int stopMediaStats() override;
    int setPlayOut(bool on) override;
    int changeTransPower(int power) override;
    int setTransEnable(int type) override;
    int sendConfMessage(const std::list<int> &termIds, const std::string &text) override;
    // The engine's room information (RRoomEngineOverZQSdkAudience.cpp).
    bool getRoomInfo(VimoroRtc::GroupMeetingRoomInfo &info) override;
};

} // namespace rudvane
