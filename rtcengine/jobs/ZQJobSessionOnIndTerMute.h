#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The chair muted one terminal (type 4012).
class FEROLIN_EXPORT ZQJobSessionOnIndTerMute : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTerMute(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confid = 0;
    int muteid = 0;
};

} // namespace VimoroRtc
