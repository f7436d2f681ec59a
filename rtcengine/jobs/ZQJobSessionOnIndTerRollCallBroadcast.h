#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The called terminal is broadcast, or no longer (type 4081).
class FEROLIN_EXPORT ZQJobSessionOnIndTerRollCallBroadcast : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTerRollCallBroadcast(ShareWorkCenter *conference);
    int Execute() override;
    bool isbroadcast = false;
};

} // namespace VimoroRtc
