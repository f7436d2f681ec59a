#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineTypes.h"
#include <list>

namespace VimoroRtc {

// A terminal renamed video sources (type 4067).
class FEROLIN_EXPORT ZQJobSessionOnIndChangeVideoSourceName : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndChangeVideoSourceName(ShareWorkCenter *conference);
    int Execute() override;
    int changeterid = 0;
    std::list<ZQSourceInfo> sources;
};

} // namespace VimoroRtc
