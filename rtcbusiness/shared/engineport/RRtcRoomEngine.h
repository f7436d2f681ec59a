#pragma once

#include "rtcengine/managers/ZQEngineTypes.h"
#include "rtcengine/managers/ZQJoinOptions.h"
#include "rtcengine/managers/ZQMediaRecords.h"
#include "rtcshared_export.h"

#include <cstdint>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace Zq {
namespace RRtc {

// What the room, terminal and video components ask of the engine SDK: the
// engine port's room facet (RRtcEnginePort::room()). The shared library
// never links the engine: the meeting library's adapter hands out its form
// over the SDK object while the engine exists, and every use fetches it
// anew through the port and tests it for null. Results are the SDK's: 0
// done, anything else its code.
class RTCSHARED_EXPORT RRtcRoomEngine
{
public:
    RRtcRoomEngine() = default;
    RRtcRoomEngine(const RRtcRoomEngine &) = delete;
    RRtcRoomEngine &operator=(const RRtcRoomEngine &) = delete;
    virtual ~RRtcRoomEngine();

    // False when the SDK has no room-control manager (pre-information,
    // cascade exit and reconnect controls are then skipped).
    virtual bool hasRoomControl() = 0;
    virtual int setRoomPreInfo(const VimoroRtc::ZQRoomPreInfo &info) = 0;
    // The texts of options are kept by the engine until the conference is
    // left; the caller owns them that long.
    virtual int joinChannel(const char *token, const char *roomId, std::uint64_t userId,
                            const VimoroRtc::ZentrolJoinOptions *options) = 0;
    virtual int leaveChannel() = 0;
    virtual int endChannel() = 0;
    virtual int exitCAS(const std::string &reason) = 0;
    virtual int startAudio() = 0;
    virtual int stopAudio() = 0;
    virtual int muteAudio() = 0;
    virtual int unmuteAudio() = 0;
    virtual int startVideo(VimoroRtc::ZQVideoProfileType profile) = 0;
    virtual int stopVideo() = 0;
    virtual int muteVideo() = 0;
    virtual int unmuteVideo() = 0;
    // The local screen share: started with its source and parameters,
    // stopped, paused (muted) and resumed; its parameters changed while it
    // runs. -1 by default (no engine).
    virtual int startScreen(int source, const VimoroRtc::ZQScreenParam &param)
    {
        (void)source;
        (void)param;
        return -1;
    }
    virtual int stopScreen() { return -1; }
    virtual int muteScreen() { return -1; }
    virtual int unmuteScreen() { return -1; }
    virtual int updateScreenConfig(const VimoroRtc::ZQScreenParam &param)
    {
        (void)param;
        return -1;
    }
    virtual int putShareData(const uint8_t *data, int length,
                             const VimoroRtc::ZQMediaFormat &format) = 0;
    virtual int setHandUp(bool up) = 0;
    virtual int changeLocalName(const std::string &name) = 0;
    virtual int dropTerminal(std::uint64_t userId) = 0;
    // A small message to other terminals through the room control: a
    // request (answer false) or an answer (true).
    virtual int sendBytesToTerminals(const std::list<std::uint32_t> &userIds, int type,
                                     const std::string &data, bool answer) = 0;
    // Pans, tilts or zooms a local camera through its controller (the
    // controller's command code), steered as its control protocol says: a
    // serial line's code (3 to 14) over that line, another (0) through the
    // capture library.
    virtual int moveCamera(const std::string &deviceId, int controlProtocol, int command) = 0;
    virtual void setReConnectInfo(const VimoroRtc::ZQReConnectInfo &info) = 0;
    virtual int getReConnectCountNum() = 0;
    virtual int getReConnectCurrentNum() = 0;
    virtual int gotoReConnect() = 0;
    // The cameras the SDK lists (their ids, in its order); none by default.
    virtual std::vector<std::string> cameraIds() { return {}; }
    // The same cameras with the names the SDK gives them (id, name); by
    // default each named by its id.
    virtual std::vector<std::pair<std::string, std::string>> cameras()
    {
        std::vector<std::pair<std::string, std::string>> named;
        for (const std::string &id : cameraIds())
            named.emplace_back(id, id);
        return named;
    }
    // Binds a camera to a capture channel of the stream manager; -1 by
    // default.
    virtual int setCaptureDevice(int channel, const std::string &deviceId)
    {
        (void)channel;
        (void)deviceId;
        return -1;
    }
    // The camera bound to a capture channel (out untouched unless 0 is
    // answered); -1 by default.
    virtual int getCaptureDevice(int channel, std::string &deviceId)
    {
        (void)channel;
        (void)deviceId;
        return -1;
    }
    // Opens a further capture channel over a camera and answers its id (a
    // channel above 0), or -1; -1 by default.
    virtual int openCaptureChannel(const std::string &deviceId)
    {
        (void)deviceId;
        return -1;
    }
    // Closes a capture channel openCaptureChannel opened; the engine's code,
    // -1 by default.
    virtual int closeCaptureChannel(int channel)
    {
        (void)channel;
        return -1;
    }
    // The local video of one capture channel. Channel 0 is the default
    // camera's, which startVideo and stopVideo drive: an engine without
    // further channels refuses the others.
    virtual int startChannelVideo(int channel, VimoroRtc::ZQVideoProfileType profile)
    {
        return channel == 0 ? startVideo(profile) : -1;
    }
    virtual int stopChannelVideo(int channel) { return channel == 0 ? stopVideo() : -1; }
    // Shows a camera's frames locally without sending them, and stops that;
    // the engine's code, -1 by default.
    virtual int startPreview(const std::string &deviceId, VimoroRtc::ZQVideoProfileType profile)
    {
        (void)deviceId;
        (void)profile;
        return -1;
    }
    virtual int stopPreview(const std::string &deviceId)
    {
        (void)deviceId;
        return -1;
    }
    // A camera's mirrors and capture: a device property (11 the local
    // render's record, 26 the sent picture's mirror), the engine's code
    // (-1 by default); the capture size and rate of an open camera (false,
    // nothing set, by default); whether it pans, tilts or zooms.
    virtual int setDeviceParameter(const std::string &deviceId, int parameter, const void *value,
                                   int size)
    {
        (void)deviceId;
        (void)parameter;
        (void)value;
        (void)size;
        return -1;
    }
    virtual bool deviceProfile(const std::string &deviceId, int &width, int &height, int &rate)
    {
        (void)deviceId;
        (void)width;
        (void)height;
        (void)rate;
        return false;
    }
    // The pixel format the camera delivers ("I420", "MJPG", ...); empty
    // when unknown.
    virtual std::string deviceFormat(const std::string &deviceId)
    {
        (void)deviceId;
        return std::string();
    }
    virtual bool isPtzSupported(const std::string &deviceId, int controlProtocol)
    {
        (void)deviceId;
        (void)controlProtocol;
        return false;
    }
    // A state of this terminal the others are told of (the room control's
    // running status: kind, value, text), the video-control power among
    // them (kind 6); the engine's code, -1 by default.
    virtual int runningStatusNotify(int kind, int value, const std::string &text)
    {
        (void)kind;
        (void)value;
        (void)text;
        return -1;
    }

    // The room controls the components carry out (each -1 by default):
    // the media statistics reports on and off, the own loudspeaker's
    // playout on or off, who may use live subtitles (1 the chair, 2
    // everyone), live transcription on (1) or off (2), and a control text
    // to the listed terminals.
    virtual int startMediaStats() { return -1; }
    virtual int stopMediaStats() { return -1; }
    virtual int setPlayOut(bool on)
    {
        (void)on;
        return -1;
    }
    virtual int changeTransPower(int power)
    {
        (void)power;
        return -1;
    }
    virtual int setTransEnable(int type)
    {
        (void)type;
        return -1;
    }
    // The engine's room information of the current conference; false (and
    // info untouched) while there is no room control.
    virtual bool getRoomInfo(VimoroRtc::GroupMeetingRoomInfo &info)
    {
        (void)info;
        return false;
    }
    virtual int sendConfMessage(const std::list<int> &termIds, const std::string &text)
    {
        (void)termIds;
        (void)text;
        return -1;
    }
};

} // namespace RRtc
} // namespace Zq
