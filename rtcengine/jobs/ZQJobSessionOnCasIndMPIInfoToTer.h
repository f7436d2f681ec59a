#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// One media processor of the cascade came (1) or went (type 4034).
class FEROLIN_EXPORT ZQJobSessionOnCasIndMPIInfoToTer : public ZQJobBase
{
public:
    explicit ZQJobSessionOnCasIndMPIInfoToTer(ShareWorkCenter *conference);
    int Execute() override;
    int channelid = 0;
    int addordel = 0;
};

} // namespace VimoroRtc
