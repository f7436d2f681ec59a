#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// A terminal raised or lowered its hand (type 4009). The stored hand-up flag
// of the terminal is left as it is.
class FEROLIN_EXPORT ZQJobSessionOnIndNotifyTerHandUp : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndNotifyTerHandUp(ShareWorkCenter *conference);
    int Execute() override;
    int handupterid = 0;
    bool ishandup = false;
};

} // namespace VimoroRtc
