#pragma once

#include "platform/corelib/RMutex.h"
#include "rtcshared_export.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace Zq::RRtc {

class RRtcMasterControl;

// The audio choices the user made, one record per process: read from the
// audio module of the application configuration and written back to it
// (the XML file first, then the cache's configuration table, only when the
// file took the value). Read and written from the bus handlers' and the
// engine events' threads: the values are guarded by one lock.
class RTCSHARED_EXPORT RRtcAudioSettings
{
public:
    // Names of the configuration, its group and module, and the keys.
    static const char *configName();    // "ui"
    static const char *groupName();     // "AppUser"
    static const char *moduleName();    // "RAudio"
    static const char *kCaptureDevice;  // "currentAudioCaptureDevice"
    static const char *kOutputDevice;   // "currentAudioOutputDevice"
    static const char *kLocalSaveLevel; // "localSaveOutputDeviceLevel"
    static const char *kOutputLevel;    // "audioOutputDeviceLevel"
    static const char *kCaptureLevel;   // "audioCaptureDeviceLevel"
    static const char *kUnsupportedIn;  // "unSupportedInputAudioDevice"
    static const char *kUnsupportedOut; // "unSupportedOutputAudioDevice"
    static const char *kDenoiseMode;    // "curentDenoiseMode"
    static const char *kDenoiseList;    // "DenoiseModeList"
    // The volume used when none is stored.
    static constexpr int kDefaultLevel = 255;

    static RRtcAudioSettings *instance();

    // Keeps the master control and reads every key (missing keys: empty
    // text, false, 0; a missing or unreadable volume: kDefaultLevel).
    void load(RRtcMasterControl *ctrl);
    RRtcMasterControl *masterCtrl() const { return m_ctrl.load(); }

    std::string currentAudioCaptureDevice() const;
    std::string currentAudioOutputDevice() const;
    int curentDenoiseMode() const;
    std::string unSupportedInputAudioDevice() const;
    std::string unSupportedOutputAudioDevice() const;
    int audioCaptureDeviceLevel() const;
    int audioOutputDeviceLevel() const;
    bool localSaveOutputDeviceLevel() const;

    // Persist the key; the value in memory changes only when the file took
    // it. True when it did.
    bool setCurrentAudioCaptureDevice(const std::string &name);
    bool setCurrentAudioOutputDevice(const std::string &name);
    bool setAudioCaptureDeviceLevel(int level);
    bool setAudioOutputDeviceLevel(int level);
    bool setDenoiseMode(int mode);

    // From the conference state cache: the own terminal's audio state (0 no
    // device, 1 muted, 2 unmuted), the conference activity (2 joined) and
    // the terminal of a role; 0 without a cache.
    int ownAudioState() const;
    int confActivity() const;
    std::uint32_t termIdByType(int role) const;

    // The file a sound named on the bus is played from: a plain file name
    // inside the program's "sounds" folder, or a whole path to a file of
    // that folder or to the audio settings page's test sound
    // ("<program folder>/config/text.wav"); empty for anything else (other
    // paths, "..", a separator in a name), which is then refused.
    static std::string soundFile(const std::string &name);

    // One key of the audio module from the cache; empty when missing.
    static std::string readKey(RRtcMasterControl *ctrl, const std::string &key, bool *found);
    // The file, then the cache; false (and the cache untouched) when the
    // file refused or there is no configuration.
    static bool writeKey(RRtcMasterControl *ctrl, const std::string &key, const std::string &value);

private:
    bool persist(const char *key, const std::string &value);

    std::atomic<RRtcMasterControl *> m_ctrl{nullptr};
    mutable RMutex m_lock;
    std::string m_captureDevice ZQ_GUARDED_BY(m_lock);
    std::string m_outputDevice ZQ_GUARDED_BY(m_lock);
    int m_denoiseMode ZQ_GUARDED_BY(m_lock) = 0;
    std::string m_unsupportedIn ZQ_GUARDED_BY(m_lock);
    std::string m_unsupportedOut ZQ_GUARDED_BY(m_lock);
    int m_captureLevel ZQ_GUARDED_BY(m_lock) = kDefaultLevel;
    int m_outputLevel ZQ_GUARDED_BY(m_lock) = kDefaultLevel;
    bool m_localSaveLevel ZQ_GUARDED_BY(m_lock) = false;
};

} // namespace Zq::RRtc
