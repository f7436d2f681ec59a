#pragma once

#include "rtcengine/managers/ZQMediaRecords.h"

#include <cstdint>
#include <list>
#include <string>

namespace VimoroRtc {

class ZQVideSteamCallback;
class ZQRenderSink;

// The engine's video streams: the local streams the application feeds
// (stream 0 the default camera, 1 to 31 further sources) and the remote
// streams it subscribes to. Commands check the state on the caller's thread
// and post a job; putData hands the frame to the media bridge at once.
// Results: 0 done or posted, -1 refused, -3 bad argument, -4 not in a
// conference, -9 and -11 not initialised.
class ZQVideoStreamMgr
{
public:
    virtual int32_t setCallback(ZQVideSteamCallback *callback) = 0;
    virtual int32_t createVideoStream(int32_t streamId, const std::string &name) = 0;
    virtual int32_t destroyVideoStream(int32_t streamId) = 0;
    virtual int32_t startVideo(int32_t streamId) = 0;
    virtual int32_t stopVideo(int32_t streamId) = 0;
    // The frame is borrowed for the call; nothing is copied.
    virtual int32_t putData(int32_t streamId, ZQMediaData *frame, int32_t length,
                            ZQMediaFormat *format) = 0;
    virtual int32_t putData(int32_t streamId, uint8_t *data, int32_t length,
                            ZQMediaFormat *format) = 0;
    virtual int32_t muteVideo(int32_t streamId) = 0;
    virtual int32_t unmuteVideo(int32_t streamId) = 0;
    virtual int32_t subscribeVideo(std::list<VideoStreamRequest> &requests) = 0;
    // receiver: the render sink of the stream, may be null.
    virtual int32_t subscribeVideo(uint64_t userId, int32_t streamId, ZQRenderSink *receiver,
                                   ZQVideoProfileType profileType) = 0;
    // Sets profileType 14 in every request of the caller's list.
    virtual int32_t unsubscribeVideo(std::list<VideoStreamRequest> &requests) = 0;
    virtual int32_t unsubscribeVideo(uint64_t userId, int32_t streamId) = 0;
    virtual int32_t returnsZero(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) = 0;
    virtual int32_t createDefaultVideoStream() = 0;
    virtual int32_t destroyDefaultVideoStream() = 0;
    virtual ~ZQVideoStreamMgr() = default;
};

} // namespace VimoroRtc
