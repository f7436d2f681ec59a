#pragma once

#include "rtcengine/managers/ZQMediaRecords.h"

#include <cstdint>
#include <list>
#include <string>

namespace VimoroRtc {

class ZQVideSteamCallback;
class ZQVideoRenderCallback;
class ZQRenderSink;

// The SDK's local video streams (each bound to a device) and the remote subscriptions.
// Results: 0 success, -1 failure, -3 bad argument, -9 not supported, -11 engine managers
// missing; the engine's results pass through where it is called.
class ZQVideoStreamManager
{
public:
    virtual int32_t setCallback(ZQVideSteamCallback *callback) = 0;
    virtual int32_t createVideoStream(const char *deviceId, int32_t *streamId) = 0;
    virtual int32_t createVideoStream(int32_t *streamId) = 0;
    virtual int32_t createVideoStream(const char *deviceId, int32_t *streamId,
                                      const std::string &name) = 0;
    virtual int32_t createVideoStream(int32_t *streamId, const std::string &name) = 0;
    virtual int32_t destroyVideoStream(int32_t streamId) = 0;
    virtual int32_t setCurrentDevice(int32_t streamId, const char *deviceId) = 0;
    virtual int32_t getCurrentDevice(int32_t streamId, char deviceId[128]) = 0;
    virtual int32_t startVideo(int32_t streamId, ZQVideoRenderCallback *render,
                               ZQVideoProfileType profile) = 0;
    virtual int32_t unsupported09(int32_t, int32_t, int32_t) = 0;
    virtual int32_t stopVideo(int32_t streamId) = 0;
    virtual int32_t unsupported11(int32_t) = 0;
    virtual int32_t unsupported12(int32_t) = 0;
    virtual int32_t unsupported13(int32_t, int32_t, int32_t) = 0;
    virtual int32_t subscribeVideo(std::list<VideoStreamRequest> &requests) = 0;
    virtual int32_t subscribeVideo(uint64_t userId, int32_t streamId,
                                   ZQVideoProfileType profile) = 0;
    virtual int32_t subscribeVideo(uint64_t userId, int32_t streamId, ZQRenderSink *receiver,
                                   ZQVideoProfileType profile) = 0;
    virtual int32_t unsupported17(int32_t, int32_t, int32_t, int32_t, int32_t) = 0;
    virtual int32_t unsubscribeVideo(std::list<VideoStreamRequest> &requests) = 0;
    virtual int32_t unsubscribeVideo(uint64_t userId, int32_t streamId) = 0;
    virtual int32_t passThrough(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) = 0;
    virtual ~ZQVideoStreamManager() = default;
    virtual int32_t putVideoData(int32_t streamId, uint8_t *data, int32_t length,
                                 ZQMediaFormat *format) = 0;
    // A frame whose three planes lie apart (a camera object's), handed on
    // without a copy; `length` is the planes' bytes together.
    virtual int32_t putVideoPlanes(int32_t streamId, ZQMediaData *planes, int32_t length,
                                   ZQMediaFormat *format) = 0;
};

} // namespace VimoroRtc
