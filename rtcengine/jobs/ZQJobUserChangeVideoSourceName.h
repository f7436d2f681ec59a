#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineTypes.h"
#include <cstdint>
#include <list>

namespace VimoroRtc {

// Renames local video sources for the meeting (type 5062); the local list
// keeps the old names.
class FEROLIN_EXPORT ZQJobUserChangeVideoSourceName : public ZQJobBase
{
public:
    explicit ZQJobUserChangeVideoSourceName(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    std::list<ZQSourceInfo> sources;
};

} // namespace VimoroRtc
