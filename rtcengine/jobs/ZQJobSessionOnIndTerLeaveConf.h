#pragma once

#include "rtcengine/jobs/ZQJobBase.h"
#include "rtcengine/managers/ZQEngineTypes.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// A terminal left the conference (type 4008); when it is the own terminal,
// the engine callback learns why.
class FEROLIN_EXPORT ZQJobSessionOnIndTerLeaveConf : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTerLeaveConf(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confid = 0;
    int leaveid = 0;
    ZQConferenceAbnormal reason;
};

} // namespace VimoroRtc
