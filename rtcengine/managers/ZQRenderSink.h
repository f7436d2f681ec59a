#pragma once

#include "rtcengine/managers/ZQMediaRecords.h"

#include <cstdint>

namespace VimoroRtc {

// An application object that paints one subscribed remote stream or screen
// share. Called on the media SDK's threads; the frame's planes are valid only
// during the call. After the unsubscribe that removes it has returned, the
// engine never calls it again.
class ZQRenderSink
{
public:
    virtual void onYuvFrame(ZQMediaData frame, const ZQMediaFormat *info) = 0;
    virtual void onEncodedFrame(const uint8_t *data, int32_t extra, const ZQMediaFormat *info) = 0;

protected:
    virtual ~ZQRenderSink() = default;
};

} // namespace VimoroRtc
