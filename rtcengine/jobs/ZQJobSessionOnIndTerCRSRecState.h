#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineTypes.h"

namespace VimoroRtc {

// The recording state of the conference changed (type 4051).
class FEROLIN_EXPORT ZQJobSessionOnIndTerCRSRecState : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTerCRSRecState(ShareWorkCenter *conference);
    int Execute() override;
    int recstate = 0;
    ZQConferenceAbnormal result;
};

} // namespace VimoroRtc
