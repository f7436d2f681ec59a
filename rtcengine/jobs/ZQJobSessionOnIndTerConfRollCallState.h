#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The roll call started or ended (type 4078).
class FEROLIN_EXPORT ZQJobSessionOnIndTerConfRollCallState : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTerConfRollCallState(ShareWorkCenter *conference);
    int Execute() override;
    bool isrollcall = false;
    bool isbroadcast = false;
    int maintermid = 0;
    int errorcode = 0;
};

} // namespace VimoroRtc
