#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Stops the share of another terminal (type 5073).
class FEROLIN_EXPORT ZQJobUserCmdStopSendShareDualVideo : public ZQJobBase
{
public:
    explicit ZQJobUserCmdStopSendShareDualVideo(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    int duovideoterid = 0;
};

} // namespace VimoroRtc
