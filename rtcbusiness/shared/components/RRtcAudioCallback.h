#pragma once

#include "rtcbusiness/shared/components/RRtcEngineObserver.h"
#include "rtcshared_export.h"

#include <string>

namespace Zq {
namespace RRtc {

// The audio component's engine observer: a microphone or speaker plugged in
// or pulled out, the system's default device changed, the local audio
// quality. It chooses the devices again, updates the component's table and
// the local terminal's record, and posts a notice for the facade's
// subscribers ("v2:razuvoda:devices:audios:id:change", "...:defaultchange",
// "...:volumechange", "...:qualitychange"). Runs on the engine's event thread; the table changes
// are serialised with the component's bus handlers.
class RTCSHARED_EXPORT RRtcAudioCallback : public Zq::RRtcEngineObserver
{
public:
    std::string getSignName() const { return "RRtcAudioCallback"; }

    void onAudioDeviceStateChanged(const char *deviceId, VimoroRtc::ZQAudioDeviceType type,
                                   VimoroRtc::ZQAudioDeviceState state) override;
    void onAudioDefaultDeviceChanged(const char *name, VimoroRtc::ZQAudioDeviceType type) override;
    void onAudioDeviceVolumeChanged(const char *name, VimoroRtc::ZQAudioDeviceType type,
                                    int32_t volume) override;
    void onLocalAudioQualityStats(const VimoroRtc::AudioQualityObserver &stats) override;
};

} // namespace RRtc
} // namespace Zq
