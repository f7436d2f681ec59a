#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Hides the terminal names again (type 5037).
class FEROLIN_EXPORT ZQJobUserHideTername : public ZQJobBase
{
public:
    explicit ZQJobUserHideTername(ShareWorkCenter *conference);
    int Execute() override;
    int sponsortype = 0;
};

} // namespace VimoroRtc
