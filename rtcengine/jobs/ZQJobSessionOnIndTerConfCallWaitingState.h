#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The waiting-room state of the own terminal changed (type 4059); reported
// in every engine state.
class FEROLIN_EXPORT ZQJobSessionOnIndTerConfCallWaitingState : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTerConfCallWaitingState(ShareWorkCenter *conference);
    int Execute() override;
    uint8_t ccwstate = 0;
};

} // namespace VimoroRtc
