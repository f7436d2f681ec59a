#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

class ZQRenderSink;

// Opens (operation 15) or closes (16) the receive side of another member's
// screen share (type 5006).
class FEROLIN_EXPORT ZQJobUserSelectScreen : public ZQJobBase
{
public:
    explicit ZQJobUserSelectScreen(ShareWorkCenter *conference);
    int Execute() override;
    ZQRenderSink *receiver = nullptr; // borrowed, may be null
    uint64_t userId = 0;
    bool subscribe = false;
    int operation = 0;
    int streamType = 0;
};

} // namespace VimoroRtc
