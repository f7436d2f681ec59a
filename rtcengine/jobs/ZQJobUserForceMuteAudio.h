#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Switches the forced mute of the conference (type 5033).
class FEROLIN_EXPORT ZQJobUserForceMuteAudio : public ZQJobBase
{
public:
    explicit ZQJobUserForceMuteAudio(ShareWorkCenter *conference);
    int Execute() override;
    bool isforcemute = false;
    int sponsortype = 0;
};

} // namespace VimoroRtc
