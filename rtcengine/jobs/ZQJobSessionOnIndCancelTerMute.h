#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The chair lifted the mute of one terminal (type 4013). The own terminal
// is reported too, but its stored flag stays as it is.
class FEROLIN_EXPORT ZQJobSessionOnIndCancelTerMute : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndCancelTerMute(ShareWorkCenter *conference);
    int Execute() override;
    int unmuteid = 0;
};

} // namespace VimoroRtc
