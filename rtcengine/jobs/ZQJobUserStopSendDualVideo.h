#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// Stops the local screen share (type 5008).
class FEROLIN_EXPORT ZQJobUserStopSendDualVideo : public ZQJobBase
{
public:
    explicit ZQJobUserStopSendDualVideo(ShareWorkCenter *conference);
    int Execute() override;
};

} // namespace VimoroRtc
