#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineTypes.h"
#include <cstdint>

namespace VimoroRtc {

// A terminal left the cascade (type 4089); only the own terminal's leave is
// reported.
class FEROLIN_EXPORT ZQJobSessionOnIndTerLeaveCAS : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTerLeaveCAS(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confid = 0;
    int leaveid = 0;
    ZQConferenceAbnormal reason;
};

} // namespace VimoroRtc
