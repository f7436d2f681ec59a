#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The sharer paused its share or changed whether others may annotate it
// (type 4074).
class FEROLIN_EXPORT ZQJobSessionOnIndConfStatusToTerm : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndConfStatusToTerm(ShareWorkCenter *conference);
    int Execute() override;
    bool pausePresent = false;
    bool isPauseSendDualVideo = false;
    bool allowMarkPresent = false;
    bool isAllowMark = false;
};

} // namespace VimoroRtc
