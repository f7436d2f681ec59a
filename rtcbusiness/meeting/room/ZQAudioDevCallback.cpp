/*
 * Relays the engine's audio-device events to the signal hub, looking up ZQSdk and its hub again
 * for each event and keeping no state of its own.
 */
#include "rtcbusiness/meeting/room/ZQAudioDevCallback.h"

#include "rtcbusiness/meeting/room/ZQSdk.h"

namespace ZQ {

void ZQAudioDevCallback::onAudioDeviceStateChanged(const char *name,
                                                   VimoroRtc::ZQAudioDeviceType type,
                                                   VimoroRtc::ZQAudioDeviceState state)
{
    // The name is passed on as the pointer the engine gave, without a copy or a null check at this
    // point.
    ZQSdk::instance()->getRtcEngineSignals()->onAudioDeviceStateChanged(name, type, state);
}

void ZQAudioDevCallback::onAudioDefaultDeviceChanged(const char *name,
                                                     VimoroRtc::ZQAudioDeviceType type)
{
    ZQSdk::instance()->getRtcEngineSignals()->onAudioDefaultDeviceChanged(name, type);
}

void ZQAudioDevCallback::onAudioDeviceVolumeChanged(const char *name,
                                                    VimoroRtc::ZQAudioDeviceType type,
                                                    int32_t volume)
{
    ZQSdk::instance()->getRtcEngineSignals()->onAudioDeviceVolumeChanged(name, type, volume);
}

} // namespace ZQ
