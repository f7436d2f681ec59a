#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// A screen of a media processor (type 4035).
class FEROLIN_EXPORT ZQJobSessionOnIndScreenInfoToTer : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndScreenInfoToTer(ShareWorkCenter *conference);
    int Execute() override;
    int channelid = 0;
    int screenid = 0;
    int screentype = 0;
    int addordel = 0;
};

} // namespace VimoroRtc
