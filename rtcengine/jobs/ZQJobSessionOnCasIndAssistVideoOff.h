#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// A share in the cascade closed (type 4016).
class FEROLIN_EXPORT ZQJobSessionOnCasIndAssistVideoOff : public ZQJobBase
{
public:
    explicit ZQJobSessionOnCasIndAssistVideoOff(ShareWorkCenter *conference);
    int Execute() override;
    int sharer = 0;
};

} // namespace VimoroRtc
