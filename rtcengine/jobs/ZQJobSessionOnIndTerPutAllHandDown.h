#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The chair lowered every raised hand (type 4057).
class FEROLIN_EXPORT ZQJobSessionOnIndTerPutAllHandDown : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTerPutAllHandDown(ShareWorkCenter *conference);
    int Execute() override;
};

} // namespace VimoroRtc
