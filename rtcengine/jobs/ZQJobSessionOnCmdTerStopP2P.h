#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The MC closes the direct media path (type 4026).
class FEROLIN_EXPORT ZQJobSessionOnCmdTerStopP2P : public ZQJobBase
{
public:
    explicit ZQJobSessionOnCmdTerStopP2P(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confid = 0;
    int termid = 0;
};

} // namespace VimoroRtc
