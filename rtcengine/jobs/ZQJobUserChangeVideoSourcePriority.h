#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineTypes.h"
#include <cstdint>
#include <list>

namespace VimoroRtc {

// Changes the priority of local video sources (type 5067).
class FEROLIN_EXPORT ZQJobUserChangeVideoSourcePriority : public ZQJobBase
{
public:
    explicit ZQJobUserChangeVideoSourcePriority(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    std::list<ZQSourceInfo> sources;
};

} // namespace VimoroRtc
