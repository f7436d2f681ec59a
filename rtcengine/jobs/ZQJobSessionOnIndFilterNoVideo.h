#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Terminals without video are filtered out of the layouts, or no longer
// (type 4070).
class FEROLIN_EXPORT ZQJobSessionOnIndFilterNoVideo : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndFilterNoVideo(ShareWorkCenter *conference);
    int Execute() override;
    int filternovideo = 0;
};

} // namespace VimoroRtc
