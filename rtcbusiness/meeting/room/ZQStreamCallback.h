#pragma once

#include "corvend_export.h"
#include "rtcengine/managers/ZQVideSteamCallback.h"

namespace ZQ {

// The engine's video-stream callback: starts, stops, mutes and frames of
// the users' streams go on to the signal hub; the shared screen's frames
// (format kind 2) are reported as stream 31 of the sharing user.
class CORVEND_EXPORT ZQStreamCallback : public VimoroRtc::ZQVideSteamCallback
{
public:
    // The stream id of the shared content.
    static constexpr int kShareStreamId = 31;

    void onUserVideoStart(uint64_t userId, int32_t streamId,
                          VimoroRtc::ZQVideoProfileType profile) override;
    void onUserVideoStop(uint64_t userId, int32_t streamId) override;
    void onUserVideoMute(uint64_t userId, int32_t streamId) override;
    void onUserVideoUnmute(uint64_t userId, int32_t streamId) override;
    void onVideoStreamErrorConfirm(int32_t streamId, VimoroRtc::ZQVideoError error) override;
    void onUserVideoStream(uint64_t userId, int32_t streamId, VimoroRtc::ZQMediaData data,
                           VimoroRtc::ZQMediaFormat &format) override;
};

} // namespace ZQ
