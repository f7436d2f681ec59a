#pragma once

// Where the media SDK's device notifications go: the custom video-device
// manager takes plugged and removed cameras, the audio-device manager the
// audio device changes. Each installs itself with the work centre and
// removes itself (null) before it goes; a notification arriving with none
// installed is dropped.

#include <cstdint>
#include <string>

namespace VimoroRtc {

// One camera the media SDK reports plugged in or out.
struct ZQPluggedCamera
{
    // 0 added, 1 removed, 2 network camera disconnected, 3 connected.
    int32_t changeType = 0;
    int32_t srcid = 0;
    int32_t deviceIndex = 0;
    int32_t kind = 40; // 40 local camera, 42 network camera
    bool isSupportH264 = false;
    std::string name;
    std::string uniqueId;
    std::string hw_uniqueid;
};

class ZQCameraPlugSink
{
public:
    // On a media SDK thread. For an added camera the manager updates the
    // device index of that name before it tells its callback.
    virtual void OnCameraPlugged(const ZQPluggedCamera &camera) = 0;

protected:
    ~ZQCameraPlugSink() = default;
};

class ZQAudioPlugSink
{
public:
    // kind 1 record, 2 playout. The device the manager's list gained
    // (added) or lost since it last looked; empty when none.
    virtual std::string AudioDeviceListDifference(int kind, bool added) = 0;
    // Whether name is now the default device of its kind and was not.
    virtual bool AudioDefaultDeviceChanged(const std::string &name, int kind) = 0;
    // The manager's observer calls; state 0 added, 1 removed.
    virtual void onAudioDeviceStateChanged(const std::string &name, int kind, int state) = 0;
    virtual void onAudioDefaultDeviceChanged(const std::string &name, int kind) = 0;
    // The volume of the device in use of the kind changed.
    virtual void onAudioDeviceVolumeChanged(const std::string &, int) {}

protected:
    ~ZQAudioPlugSink() = default;
};

} // namespace VimoroRtc
