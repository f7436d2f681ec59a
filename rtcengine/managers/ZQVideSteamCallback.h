#pragma once

#include "rtcengine/managers/ZQMediaRecords.h"

#include <cstdint>

namespace VimoroRtc {

// The application's video-stream callback. Every operation does nothing by
// default. onUserVideoStream runs on the media SDK's threads, the others on
// the engine's worker thread.
class ZQVideSteamCallback
{
public:
    virtual void onUserVideoStart(uint64_t, int32_t, ZQVideoProfileType) {}
    virtual void onUserVideoStop(uint64_t, int32_t) {}
    // result: 0 subscribed, 1 refused, 2 the member is not in the conference.
    virtual void onUserVideoSubscribe(uint64_t, int32_t, int32_t) {}
    virtual void onUserVideoMute(uint64_t, int32_t) {}
    virtual void onUserVideoUnmute(uint64_t, int32_t) {}
    virtual void streamEvent5(uint64_t, int32_t) {}
    virtual void streamEvent6(uint64_t, int32_t) {}
    virtual void streamEvent7() {}
    virtual void onVideoStreamErrorConfirm(int32_t, ZQVideoError) {}
    virtual void onUserVideoStream(uint64_t, int32_t, ZQMediaData, ZQMediaFormat &) {}
    virtual ~ZQVideSteamCallback() = default;
};

} // namespace VimoroRtc
