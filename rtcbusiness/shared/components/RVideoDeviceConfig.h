#pragma once

#include "platform/corelib/RMutex.h"
#include "rtcshared_export.h"

#include <atomic>
#include <string>
#include <vector>

namespace Zq::RRtc {

class RRtcMasterControl;

// The local camera settings of the application configuration, one record per
// process: the camera model, the mirror flag, the capture devices chosen for
// the first, second and third video stream and each channel's video profile
// type. Loaded when the plug-in manager starts, read by the video and room
// components from their callers' threads: the values are guarded by one lock.
class RTCSHARED_EXPORT RVideoDeviceConfig
{
public:
    // Names of the configuration, its group and module, and the keys (the
    // camera manager reads and writes the same ones).
    static const char *configName();                 // "ui"
    static const char *groupName();                  // "AppUser"
    static const char *moduleName();                 // "RVideo"
    static const char *const kCameraModel;           // "cameraModel"
    static const char *const kCaptureDeviceNames[3]; // "currentVideoCaptureDeviceUName", ...
    static const char *const kCameraMirror;          // "cameraMirror"
    static const char *const kProfileTypes[3];       // "videoProfileType", ...

    static RVideoDeviceConfig *instance();

    // Keeps the master control and loads the values. Answers false.
    bool setMasterControl(RRtcMasterControl *ctrl);
    // The master control going away: the record no longer reaches it (its
    // values stay; writes answer false until another one is set).
    void forgetMasterControl(RRtcMasterControl *ctrl);
    void loadConfig();

    // Stream 0, 1 or 2; an empty text for another.
    std::string captureDeviceName(int stream) const;
    // The profile type the settings give no channel: -1.
    static constexpr int kNoProfile = -1;
    // Channel 0, 1 or 2; kNoProfile for another, or for one the settings
    // give no profile.
    int profileTypeByChannel(int channel) const;
    int cameraModel() const;
    bool cameraMirror() const;
    // The first channel's profile type: 9 for flag 1, 10 otherwise.
    void setFirstProfileType(int flag);
    // Stream 0, 1 or 2 takes the name; the file is written and, only when
    // it took the name, the cache's copy too. True when the file took it.
    bool saveCaptureDevice(int stream, const std::string &uniqueName);
    // The own terminal's cameras as these unique names, in order, into the
    // cache's device list and the own terminal's videos.
    void updateLocalVideoDevices(const std::vector<std::string> &names);

    // One key of the video module from the cache, with its presence.
    static std::string readKey(RRtcMasterControl *ctrl, const std::string &key, bool *found);
    // The file, then (only when the file took it) the cache's copy.
    static bool writeKey(RRtcMasterControl *ctrl, const std::string &key, const std::string &value);

private:
    RVideoDeviceConfig() = default;

    std::atomic<RRtcMasterControl *> m_ctrl{nullptr};
    mutable RMutex m_lock;
    int m_cameraModel ZQ_GUARDED_BY(m_lock) = 1;
    std::string m_devices[3] ZQ_GUARDED_BY(m_lock);
    bool m_cameraMirror ZQ_GUARDED_BY(m_lock) = false;
    int m_profileTypes[3] ZQ_GUARDED_BY(m_lock) = {kNoProfile, kNoProfile, kNoProfile};
};

} // namespace Zq::RRtc
