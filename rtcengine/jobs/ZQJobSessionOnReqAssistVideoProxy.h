#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Another terminal asks, through the server, to send its share (type
// 4031): passed to the application when it shares through the room-control
// manager, refused at once ("Is busy") when it shares through the engine.
class FEROLIN_EXPORT ZQJobSessionOnReqAssistVideoProxy : public ZQJobBase
{
public:
    explicit ZQJobSessionOnReqAssistVideoProxy(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confid = 0;
    int termid = 0;
    int avid = 0;
};

} // namespace VimoroRtc
