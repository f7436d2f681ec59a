#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineTypes.h"
#include <cstdint>
#include <list>

namespace VimoroRtc {

// Withdraws local video sources (type 5063): their send channels close
// and they leave the local device list.
class FEROLIN_EXPORT ZQJobUserRemoveNewVideoSource : public ZQJobBase
{
public:
    explicit ZQJobUserRemoveNewVideoSource(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    std::list<ZQSourceInfo> removed;
    std::list<ZQSourceInfo> all;
};

} // namespace VimoroRtc
