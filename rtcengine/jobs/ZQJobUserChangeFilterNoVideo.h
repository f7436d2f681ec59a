#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Filters terminals without video out of the layouts, or no longer (type
// 5070). The first value is kept but not sent.
class FEROLIN_EXPORT ZQJobUserChangeFilterNoVideo : public ZQJobBase
{
public:
    explicit ZQJobUserChangeFilterNoVideo(ShareWorkCenter *conference);
    int Execute() override;
    int termId = 0; // the own terminal when posted
    int value = 1;
    int filternovideo = 0;
};

} // namespace VimoroRtc
