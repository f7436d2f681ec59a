/*
 * Declares the overrides that receive the engine's video, audio, screen and system statistics;
 * ZQSdkUnderline::initEngine makes the observer and registers it once the engine has initialised.
 */
#pragma once

#include "corvend_export.h"
#include "rtcengine/managers/ZQMediaStatsObserver.h"

namespace ZQ {

// The engine's media-statistics observer: each statistics record goes on to
// the signal hub unchanged.
class CORVEND_EXPORT ZQEngineDataCallback : public VimoroRtc::ZQMediaStatsObserver
{
public:
    // The record comes by non-const reference, unlike in the other callbacks; override demands the
    // base's exact signature, so adding const here would not compile.
    void onVideoSendStats(VimoroRtc::ZQStreamType type,
                          VimoroRtc::ZQVideoSendStats &stats) override;
    // Takes a list, so one call can carry several records or none.
    void onVideoRecvStats(const std::list<VimoroRtc::ZQVideoRecvStats> &stats) override;
    void onAudioSendStats(const VimoroRtc::ZQAudioSendStats &stats) override;
    void onAudioRecvStats(const VimoroRtc::ZQAudioRecvStats &stats) override;
    void onScreenSendStats(const VimoroRtc::ZQScreenSendStats &stats) override;
    void onScreenRecvStats(const VimoroRtc::ZQScreenRecvStats &stats) override;
    void onVideoSendBweStats(const VimoroRtc::ZQVideoSendBweStats &stats) override;
    void onVideoRecvBweStats(const VimoroRtc::ZQVideoRecvBweStats &stats) override;
    void onSystemStats(const VimoroRtc::ZQSystemStats &stats) override;
};

} // namespace ZQ
