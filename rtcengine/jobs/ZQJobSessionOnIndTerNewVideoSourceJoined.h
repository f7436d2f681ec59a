#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineTypes.h"
#include <list>

namespace VimoroRtc {

// A terminal added video sources (type 4065).
class FEROLIN_EXPORT ZQJobSessionOnIndTerNewVideoSourceJoined : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTerNewVideoSourceJoined(ShareWorkCenter *conference);
    int Execute() override;
    int stermid = 0;
    std::list<ZQSourceInfo> added;
    std::list<ZQSourceInfo> all;
};

} // namespace VimoroRtc
