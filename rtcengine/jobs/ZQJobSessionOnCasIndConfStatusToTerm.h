#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The cascade share was paused or resumed (type 4074).
class FEROLIN_EXPORT ZQJobSessionOnCasIndConfStatusToTerm : public ZQJobBase
{
public:
    explicit ZQJobSessionOnCasIndConfStatusToTerm(ShareWorkCenter *conference);
    int Execute() override;
    bool pauseChanged = false;
    bool isPauseSendDualVideo = false;
};

} // namespace VimoroRtc
