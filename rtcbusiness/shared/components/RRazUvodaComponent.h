#pragma once

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/components/RRtcComponent.h"
#include "rtcrecords/RResult.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace slothjson {
struct RVideosDevInfo_t;
}

namespace Zq {
namespace RRtc {

// The local video devices: the cameras the SDK lists, the capture channel
// each camera is bound to (one to three, as the camera settings' model
// says), the local video of each channel, mirrors, previews and camera
// control. The bookkeeping is reached from the facade's, the bus's and the
// engine's threads and is kept under one lock, never held across an engine
// call.
class RTCSHARED_EXPORT RRazUvodaComponent : public RRtcComponent
{
public:
    // Not owned.
    explicit RRazUvodaComponent(slothjson::RVideosDevInfo_t *devices);
    ~RRazUvodaComponent() override;

    int componetType() const override;
    std::string getSignName() const override;
    // A camera-control text another terminal sent
    // (RRazUvodaComponentCameraControl.cpp): with a camera on channel 0 and
    // a well-formed text it moves that camera, translated into the
    // controller's code (a stop as the end of the last movement), only when
    // the local video-control power allows its sender: 1 the chair or the
    // user the local user approved, 2 only the approved user, 3 nobody.
    virtual void changeCurrentVideoControlCmd(int termId, const std::string &text);
    // The local video-control power: without a camera on channel 0 nothing
    // changes (false); else the approved controller is forgotten, the power
    // is kept in the own terminal's record and the others are told it: the
    // power itself for a camera that pans, tilts or zooms (true), else 3
    // (false).
    virtual rudvane::RResult setVideoCtrlPower(int power);
    // The power as the own terminal's record holds it; the last one set (3
    // at first) while the record is not there.
    int videoCtrlPower() const;
    // The power given before any was set: nobody steers the camera.
    static constexpr int kNoCameraControl = 3;
    // The control protocol the camera list gives a camera (its port and
    // protocol code, 0 without one).
    static int controlProtocolOf(const std::string &deviceId);
    // The controller's code a received move stands for, given the code sent
    // last (-1: none yet): 0 to 3 and 9 to 11 translated, the plain stop (8)
    // the end of the last movement, any other as it came.
    static int receivedCameraMove(int move, int last);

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

    // The capture channels as the camera settings configure them: with one
    // camera (model 1) channel 0's default is the configured camera while
    // the SDK lists it, else the first listed; with two or three (models 2
    // and 3) channel 0 is bound to the first configured camera and a
    // further channel is opened over each further one. Without an engine
    // only the model is read. Called after each join.
    void init();
    // The number of camera channels the settings configured at the last
    // init.
    int getVideoDeviceMode() const { return m_videoModel.load(); }

    // The local camera of a channel through the engine; the engine's code,
    // -1 without an engine. Each channel starts once until it is stopped;
    // the profile is the camera settings' of the channel where they have
    // one. Muting stops the channel's capture and marks its camera closed
    // (2); unmuting starts it and marks it open (1), or closed when the
    // engine refused.
    virtual int startVideo(int channel, int profile);
    virtual int stopVideo(int channel);
    virtual int muteVideo(int channel);
    virtual int unmuteVideo(int channel);
    // Channel 0 started (the meeting's camera).
    bool videoStarted() const;
    bool videoStarted(int channel) const;
    // The channel started or its start under way: the camera is turned on.
    bool videoTurnedOn(int channel) const;
    // Binds a camera to a channel: the channel is stopped and the camera
    // bound through the engine; when the engine took it, it becomes the
    // channel's configured camera and the current channel, opened again if
    // the local video was on (other terminals told when the channel's camera
    // changed) or left closed. When the engine refuses it the channel keeps
    // its camera, started again if it ran. The engine's code; -1 without an
    // engine.
    virtual int setCaptureDevice(int channel, const std::string &deviceId, bool save);
    // The camera the engine has bound to a channel; the engine's code, out
    // untouched unless it answered 0.
    virtual int getCaptureDevice(int channel, std::string &deviceId);
    // Forgets the started channels and the channel map (the channel left,
    // a fail-over, the waiting area, the audience): the further capture
    // channels init opened are closed with the meeting; the next join opens
    // them again.
    virtual void clearCacheData();
    // After a join: channel 0's camera (the configured one while the SDK
    // lists it, else the first listed) is bound to capture channel 0, so
    // that starting the local video opens it, which makes channel 0 current.
    // Nothing without a camera.
    void setConfigUserDev();

    // The channel bookkeeping: the camera bound to each started channel,
    // the current channel and its camera, the settings' camera and profile
    // of channels 0 to 2 (empty and -1 for others), the remembered state of
    // the default cameras (0 when none is remembered) and a user's camera
    // state on a channel as the terminal component holds it (0 without).
    std::map<int, std::string> channelDevices() const;
    int getCurrentStreamId() const;
    std::string getCurrentVideoDeviceId() const;
    static std::string getDefaultVideoDeviceByStremId(int channel);
    static int getVideoProfileTypeByChannelId(int channel);
    int getDefaultVideoDeviceState(const std::string &deviceId) const;
    void updateDefaultVideoDeviceState(const std::string &deviceId, int state);
    int getVideoStateByChannelId(uint64_t userId, int channel) const;
    // A camera state change (0 none, 1 open, 2 closed): the own user's goes
    // to the channel's camera (its default-device state, the terminal
    // component's record, and for channel 0 the room record), another
    // user's to the terminal component's record of that user.
    void updateCameraState(uint64_t userId, int channel, int state);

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
    // The pixel format the first channel's camera delivers; empty when
    // unknown.
    std::string getCurrentDeviceFormat();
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
    // The own user: the one the last room entry named; 0 without a room.
    static uint64_t ownUserId();
    bool isDefaultDevice(const std::string &deviceId) const ZQ_REQUIRES(m_camerasLock);
    void setDefaultDevice(int channel, const std::string &deviceId) ZQ_REQUIRES(m_camerasLock);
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
    // Channel 0's camera (m_defaultDevices[0]) and the configured cameras of
    // channels 1 and 2.
    std::string m_defaultDevices[3] ZQ_GUARDED_BY(m_camerasLock);
    std::map<int, std::string> m_channels ZQ_GUARDED_BY(m_camerasLock);
    std::map<std::string, int> m_deviceStates ZQ_GUARDED_BY(m_camerasLock);
    // The started channels with the profile each was started with, and
    // the channels whose start is with the engine: a channel is claimed
    // before the engine is asked, so two callers never both start it.
    std::map<int, int> m_startedChannels ZQ_GUARDED_BY(m_camerasLock);
    std::set<int> m_startingChannels ZQ_GUARDED_BY(m_camerasLock);
    int m_currentChannel ZQ_GUARDED_BY(m_camerasLock) = 0;
    std::atomic<int> m_videoModel{1};
    // Refreshes ask the SDK outside the lock, so two of them may finish in
    // either order: each takes a number before asking, and a list asked
    // before the one already stored is dropped rather than stored over it.
    uint64_t m_camerasAsked ZQ_GUARDED_BY(m_camerasLock) = 0;
    uint64_t m_camerasStored ZQ_GUARDED_BY(m_camerasLock) = 0;
    std::atomic<int> m_videoCtrlPower{kNoCameraControl};
    // The last command a received move gave the controller (-1: none): a
    // received stop ends that movement. Received moves come on the engine's
    // callback thread.
    std::atomic<int> m_lastCameraCommand{-1};
};

} // namespace RRtc
} // namespace Zq
