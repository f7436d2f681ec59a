#pragma once

#include "rtcengine/managers/ZQMediaRecords.h"

namespace VimoroRtc {

// Paints the local camera's picture (a stream's or a preview's). Called on the capture
// library's threads; the planes are valid only during the call.
class ZQVideoRenderCallback
{
public:
    virtual void onVideoFrame(ZQMediaData frame, ZQMediaFormat *format) = 0;

protected:
    virtual ~ZQVideoRenderCallback() = default;
};

} // namespace VimoroRtc
