#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The chair ends the subtitle (type 4045).
class FEROLIN_EXPORT ZQJobSessionOnIndTerStopSubtitle : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTerStopSubtitle(ShareWorkCenter *conference);
    int Execute() override;
};

} // namespace VimoroRtc
