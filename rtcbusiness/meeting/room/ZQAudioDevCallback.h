#pragma once

#include "corvend_export.h"
#include "rtcengine/devices/audio/ZQAudioDeviceMgr.h"

namespace ZQ {

// The engine's audio-device callback: plugs, default changes and volumes go
// on to the signal hub unchanged.
class CORVEND_EXPORT ZQAudioDevCallback : public VimoroRtc::ZQAudioDeviceCallback
{
public:
    ZQAudioDevCallback() = default;
    virtual ~ZQAudioDevCallback() = default;

    void onAudioDeviceStateChanged(const char *name, VimoroRtc::ZQAudioDeviceType type,
                                   VimoroRtc::ZQAudioDeviceState state) override;
    void onAudioDefaultDeviceChanged(const char *name, VimoroRtc::ZQAudioDeviceType type) override;
    void onAudioDeviceVolumeChanged(const char *name, VimoroRtc::ZQAudioDeviceType type,
                                    int32_t volume) override;
};

} // namespace ZQ
