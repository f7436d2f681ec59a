#pragma once

#include "rtcengine/managers/ZQMediaRecords.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

class ZQVideSteamCallback;

// What the camera sinks and the capture observer reach of the SDK object: the engine's
// video-stream manager, the SDK video-stream manager's callback and stream bindings, and the
// own user id. The SDK object implements it.
class ZQCaptureSinkTarget
{
public:
    // Whether the engine and its video-stream manager exist.
    virtual bool hasEngineVideoStream() = 0;
    // The engine video-stream manager's putData (the form taking frame bytes).
    virtual int putEngineVideoData(int32_t streamId, const uint8_t *data, int32_t length,
                                   ZQMediaFormat *format) = 0;
    // The SDK video-stream manager's callback; null without manager or callback.
    virtual ZQVideSteamCallback *sdkStreamCallback() = 0;
    // The lowest stream id bound to the device; -1 for none or without manager.
    virtual int32_t findStreamByDevice(const std::string &deviceId) = 0;
    virtual uint64_t localUserId() = 0;

protected:
    virtual ~ZQCaptureSinkTarget() = default;
};

} // namespace VimoroRtc
