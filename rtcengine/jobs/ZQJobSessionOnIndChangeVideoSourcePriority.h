#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineTypes.h"
#include <list>

namespace VimoroRtc {

// A terminal changed the priority of video sources (type 4068).
class FEROLIN_EXPORT ZQJobSessionOnIndChangeVideoSourcePriority : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndChangeVideoSourcePriority(ShareWorkCenter *conference);
    int Execute() override;
    int changeterid = 0;
    std::list<ZQSourceInfo> sources;
};

} // namespace VimoroRtc
