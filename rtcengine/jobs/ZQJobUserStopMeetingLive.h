#pragma once

#include "rtcengine/jobs/ZQJobBase.h"
#include "rtcengine/managers/ZQEngineRecords.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// Stops the live broadcast (type 5048).
class FEROLIN_EXPORT ZQJobUserStopMeetingLive : public ZQJobBase
{
public:
    explicit ZQJobUserStopMeetingLive(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    bool mpmode = false; // true: a media processor's output, false: one terminal
    int stermid = 0;
    ZQMediaPInfo mpinfo;
};

} // namespace VimoroRtc
