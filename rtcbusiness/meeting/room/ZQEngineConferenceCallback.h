#pragma once

#include "corvend_export.h"
#include "rtcengine/managers/RudvaneCallback.h"

namespace ZQ {

// The engine's conference event callback: every event the library uses goes
// on to the signal hub of ZQSdk, fetched anew at each call. Exit and the
// chair's end of the conference arrive here as leave codes.
class CORVEND_EXPORT ZQEngineConferenceCallback : public VimoroRtc::RudvaneCallback
{
public:
    void onChannelJoinConfirm(VimoroRtc::ZQResult result) override;
    void onChannelLeaveIndication(int32_t code) override;
    void onUserLeaveIndication(uint64_t userId, int32_t reason) override;
    void onUserAudioStart(uint64_t userId) override;
    void onUserAudioStop(uint64_t userId) override;
    void onUserAudioMute(uint64_t userId) override;
    void onUserAudioUnmute(uint64_t userId) override;
    void onUserScreenStart(uint64_t userId) override;
    void onUserScreenStop(uint64_t userId) override;
    void onUserScreenSubscribe(uint64_t userId, VimoroRtc::ZQMediaSubscribeResult result) override;
    void onUserScreenMute(uint64_t userId) override;
    void onUserScreenUnmute(uint64_t userId) override;
    void onChannelFailover(VimoroRtc::ZQFailoverState state) override;
    void onActiveSpeakerListUpdated(std::list<uint64_t> userIds) override;
    void onNetworkQuality(uint64_t userId, VimoroRtc::ZQQualityRating rating,
                          VimoroRtc::ZQQualityRating) override;
    void onScreenStartResult(VimoroRtc::ZQResult result) override;
    void onScreenCaptureStateChanged(VimoroRtc::ZQScreenCaptureState state,
                                     VimoroRtc::ZQResult result) override;
};

} // namespace ZQ
