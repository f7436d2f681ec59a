#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// A screen of a media processor of the cascade (type 4035).
class FEROLIN_EXPORT ZQJobSessionOnCasIndScreenInfoToTer : public ZQJobBase
{
public:
    explicit ZQJobSessionOnCasIndScreenInfoToTer(ShareWorkCenter *conference);
    int Execute() override;
    int channelid = 0;
    int screenid = 0;
    int screentype = 0;
    int addordel = 0;
};

} // namespace VimoroRtc
