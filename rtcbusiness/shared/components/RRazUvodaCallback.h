#pragma once

#include "rtcbusiness/shared/components/RRtcEngineObserver.h"
#include "rtcshared_export.h"

#include <string>

namespace Zq {
namespace RRtc {

// Local and remote video events of the engine into the video component and
// into the video notices of the user interface.
class RTCSHARED_EXPORT RRazUvodaCallback : public Zq::RRtcEngineObserver
{
public:
    std::string getSignName() const { return "RRazUvodaCallback"; }

    void onUserVideoStart(uint64_t userId, int streamId, VimoroRtc::ZQVideoProfileType) override;
    void onUserVideoStop(uint64_t userId, int streamId) override;
    void onUserVideoMute(uint64_t userId, int streamId) override;
    void onUserVideoUnmute(uint64_t userId, int streamId) override;
    void onVideoStreamErrorConfirm(int streamId, VimoroRtc::ZQVideoError error) override;
    // A camera plugged in (state 0) or pulled out (1): reported to the
    // facade's video-device callback through the notice topic.
    void onVideoDeviceStateChanged(VimoroRtc::ZQVideoDevInfo info,
                                   VimoroRtc::ZQVideoDeviceType type,
                                   VimoroRtc::ZQVideoDeviceState state) override;
};

} // namespace RRtc
} // namespace Zq
