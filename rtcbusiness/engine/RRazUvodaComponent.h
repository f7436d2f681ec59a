#pragma once

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/engine/RRtcComponent.h"
#include "rtcbusiness/facade/RResult.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace slothjson {
struct RVideosDevInfo_t;
}

namespace Zq {
namespace RRtc {

// The local video devices. This form knows no devices: every bus operation
// answers 104 with empty data.
class RTCSHARED_EXPORT RRazUvodaComponent : public RRtcComponent
{
public:
    // Not owned.
    explicit RRazUvodaComponent(slothjson::RVideosDevInfo_t *devices);
    ~RRazUvodaComponent() override;

    int componetType() const override;
    std::string getSignName() const override;
    // A camera-control text another terminal sent: it moves the local
    // camera only when its sender holds the approved control and the local
    // video-control power allows steering (2).
    virtual void changeCurrentVideoControlCmd(int termId, const std::string &text);
    // The local video-control power (1 none, 2 others may steer the camera).
    void setVideoCtrlPower(int power) { m_videoCtrlPower.store(power); }
    int videoCtrlPower() const { return m_videoCtrlPower.load(); }

    // Pans, tilts or zooms a camera (RRazUvodaComponentCameraControl.cpp):
    // the local one through its controller, another user's by a
    // camera-control text to that user's terminal. Fails without a public
    // cache, for a user with no terminal and when the engine refuses.
    virtual rudvane::RResult setVideoControlCmd(uint64_t userId, int cmd);
    // The move code of a facade command for the local camera controller, -1
    // for a command it has none for; and the code a command travels with
    // to another terminal (the stop that ends a zoom or a focus is sent as
    // the plain stop).
    static int localCameraMove(int cmd);
    static int remoteCameraMove(int cmd);

    // The local camera of a channel through the engine; the engine's code,
    // -1 without an engine.
    virtual int startVideo(int channel, int profile);
    virtual int stopVideo(int channel);
    virtual int muteVideo(int channel);
    virtual int unmuteVideo(int channel);
    bool videoStarted() const { return m_started.load(); }
    virtual void clearCacheData();
    // After a join: channel 0's camera (the configured one while the SDK
    // lists it, else the first listed) is bound to capture channel 0, so
    // that starting the local video opens it. Nothing without a camera.
    void setConfigUserDev();

    // The cameras: the SDK's list (asked again when refresh is set, and
    // kept in the component's record), the camera chosen for channel 0.
    slothjson::RVideosDevInfo_t getCameraDevices(bool refresh);
    std::string getDefaultVideoDevice() const;
    // A camera's local preview through the engine; true when it answered 0.
    bool startPreview(const std::string &deviceId, int profile);
    bool stopPreview(const std::string &deviceId);
    // A camera's mirrors, channel 0's capture profile and PTZ support
    // (RRazUvodaComponentCameraProfile.cpp): true when the engine did it.
    // The profile is channel 0's camera's width, height and frame rate (all
    // 0 and false without one).
    bool setEnableLocalMirror(const std::string &deviceId, bool on);
    bool setEnableSendMirror(const std::string &deviceId, bool on);
    bool getCurrentDeviceProfile(int &width, int &height, int &rate);
    bool getIsSupPTZ(const std::string &deviceId);
    // The configured camera when listed, else the first listed; empty
    // without cameras.
    static std::string chooseCamera(const std::vector<std::string> &listed,
                                    const std::string &configured);

    virtual slothjson::RMessageResponse_t get(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t update(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t remove(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t getVideoDeviceList(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t getVideoDeviceMode(slothjson::RMessage_t *request);

private:
    // The list and channel 0's camera taken together under the lock, so
    // that a refresh finishing between two reads cannot pair one list with
    // another list's choice.
    slothjson::RVideosDevInfo_t cameraDevices(bool refresh, std::string *chosen);

protected:
    // The record the component works on; not owned.
    slothjson::RVideosDevInfo_t *record() const { return m_devices; }

private:
    slothjson::RVideosDevInfo_t *const m_devices ZQ_PT_GUARDED_BY(m_camerasLock);
    // The camera list and the choice are asked from the facade's and the
    // engine's threads.
    mutable RMutex m_camerasLock;
    std::string m_defaultDevice ZQ_GUARDED_BY(m_camerasLock);
    // Refreshes ask the SDK outside the lock, so two of them may finish in
    // either order: each takes a number before asking, and a list asked
    // before the one already stored is dropped rather than stored over it.
    uint64_t m_camerasAsked ZQ_GUARDED_BY(m_camerasLock) = 0;
    uint64_t m_camerasStored ZQ_GUARDED_BY(m_camerasLock) = 0;
    std::atomic<bool> m_started{false};
    std::atomic<int> m_videoCtrlPower{1};
};

} // namespace RRtc
} // namespace Zq
