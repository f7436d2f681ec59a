#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineTypes.h"

namespace VimoroRtc {

// The result of switching translation in the conference (type 4091).
class FEROLIN_EXPORT ZQJobSessionOnIndTranslationState : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTranslationState(ShareWorkCenter *conference);
    int Execute() override;
    int state = 0;
    ZQConferenceAbnormal result;
};

} // namespace VimoroRtc
