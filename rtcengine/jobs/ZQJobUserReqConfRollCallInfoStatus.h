#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Asks for the roll-call status (type 5076).
class FEROLIN_EXPORT ZQJobUserReqConfRollCallInfoStatus : public ZQJobBase
{
public:
    explicit ZQJobUserReqConfRollCallInfoStatus(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
};

} // namespace VimoroRtc
