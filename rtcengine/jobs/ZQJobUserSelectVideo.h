#pragma once

#include "rtcengine/jobs/ZQJobBase.h"
#include "rtcengine/managers/ZQMediaRecords.h"

#include <cstdint>
#include <list>

namespace VimoroRtc {

class ZQRenderSink;

// Subscribes to or unsubscribes from remote video streams (type 5006): the
// terminal's stream slot takes the sink, the media receive channel opens or
// closes, and the MC is told the selection.
class FEROLIN_EXPORT ZQJobUserSelectVideo : public ZQJobBase
{
public:
    explicit ZQJobUserSelectVideo(ShareWorkCenter *conference);
    int Execute() override;

    // Video type of the API to the media SDK's: 1..13 one more, 14 none (0),
    // anything else 1.
    static int ConvertVideoType(int apiType);

    std::list<VideoStreamRequest> items;
    bool subscribe = false;
    ZQRenderSink *sink = nullptr;
};

} // namespace VimoroRtc
