#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The chair switched the forced mute of the conference (type 4042). The
// engine mutes nothing itself.
class FEROLIN_EXPORT ZQJobSessionOnIndForceMute : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndForceMute(ShareWorkCenter *conference);
    int Execute() override;
    bool isforcemute = false;
};

} // namespace VimoroRtc
