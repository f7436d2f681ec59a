#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineTypes.h"
#include <list>

namespace VimoroRtc {

// A terminal removed video sources (type 4066); their receive channels
// close.
class FEROLIN_EXPORT ZQJobSessionOnIndTerVideoSourceLeave : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTerVideoSourceLeave(ShareWorkCenter *conference);
    int Execute() override;
    int stermid = 0;
    std::list<ZQSourceInfo> removed;
    std::list<ZQSourceInfo> remaining;
};

} // namespace VimoroRtc
