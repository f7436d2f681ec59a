#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The chair hides the terminal names again (type 4047).
class FEROLIN_EXPORT ZQJobSessionOnIndTerHideOtherTername : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTerHideOtherTername(ShareWorkCenter *conference);
    int Execute() override;
};

} // namespace VimoroRtc
