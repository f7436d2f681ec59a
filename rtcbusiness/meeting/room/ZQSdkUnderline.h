#pragma once

#include "corvend_export.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <memory>
#include <string>

namespace VimoroRtc {
class Zentrol;
}

namespace ZQ {

class IZentrolConference;
class IZentrolConferenceControl;
class IZQAudioDeviceManager;
class IZQVideoDeviceManager;
class IZentrolSystemMessageInfo;
class ZQAudioDevCallback;
class ZQEngineConferenceCallback;
class ZQEngineConferenceControlCallback;
class ZQEngineDataCallback;
class ZQEngineDeviceCallback;
class ZQStreamCallback;

// Owner of the engine object, its callback adapters and the interface
// wrappers; a process-wide singleton that ZQSdk reaches in every operation
// and releases when it is itself released.
class CORVEND_EXPORT ZQSdkUnderline
{
public:
    static ZQSdkUnderline *instance();
    // The underline if one exists; never makes one.
    static ZQSdkUnderline *current();
    static void release();
    // The engine destroyed and the wrappers unbound (they answer as without
    // an engine), the owner kept until release; nothing when there is none.
    static void stopEngine();

    ZQSdkUnderline(const ZQSdkUnderline &) = delete;
    ZQSdkUnderline &operator=(const ZQSdkUnderline &) = delete;

    // Creates and initialises the engine with the application id and
    // registers the adapters. The engine's initialisation result: 0 done,
    // its own code when it refused (the engine then stays, without any
    // callback but the conference callback), -4 when an engine exists
    // already. The flag has no effect.
    int initEngine(bool newRestful, const std::string &appId = defaultAppId());
    static std::string defaultAppId() { return "5f0e1c39a8d27b64e0c93f1a5d7b2e86"; }

    VimoroRtc::Zentrol *engine() const;
    IZentrolConference *conference();
    IZentrolConferenceControl *conferenceControl();
    IZQVideoDeviceManager *videoDevices();
    IZQAudioDeviceManager *audioDevices();
    IZentrolSystemMessageInfo *systemMessage();

private:
    ZQSdkUnderline();
    ~ZQSdkUnderline();
    void destroyEngine();

    // Written by initEngine before the engine delivers anything, read by
    // the wrappers afterwards.
    mutable Zq::RMutex m_lock;
    VimoroRtc::Zentrol *m_engine ZQ_GUARDED_BY(m_lock) = nullptr;
    std::unique_ptr<ZQEngineConferenceCallback> m_conferenceCallback ZQ_GUARDED_BY(m_lock);
    std::unique_ptr<IZQVideoDeviceManager> m_videoDevices ZQ_GUARDED_BY(m_lock);
    std::unique_ptr<IZQAudioDeviceManager> m_audioDevices ZQ_GUARDED_BY(m_lock);
    std::unique_ptr<IZentrolSystemMessageInfo> m_systemMessage ZQ_GUARDED_BY(m_lock);
    std::unique_ptr<IZentrolConferenceControl> m_conferenceControl ZQ_GUARDED_BY(m_lock);
    std::unique_ptr<IZentrolConference> m_conference ZQ_GUARDED_BY(m_lock);
    std::unique_ptr<ZQEngineConferenceControlCallback> m_controlCallback ZQ_GUARDED_BY(m_lock);
    std::unique_ptr<ZQStreamCallback> m_streamCallback ZQ_GUARDED_BY(m_lock);
    std::unique_ptr<ZQAudioDevCallback> m_audioCallback ZQ_GUARDED_BY(m_lock);
    std::unique_ptr<ZQEngineDeviceCallback> m_deviceCallback ZQ_GUARDED_BY(m_lock);
    std::unique_ptr<ZQEngineDataCallback> m_dataCallback ZQ_GUARDED_BY(m_lock);
};

} // namespace ZQ
