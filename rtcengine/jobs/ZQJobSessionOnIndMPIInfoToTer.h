#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// One media processor came (state 1) or went (type 4034).
class FEROLIN_EXPORT ZQJobSessionOnIndMPIInfoToTer : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndMPIInfoToTer(ShareWorkCenter *conference);
    int Execute() override;
    int channelid = 0;
    int state = 0;
};

} // namespace VimoroRtc
