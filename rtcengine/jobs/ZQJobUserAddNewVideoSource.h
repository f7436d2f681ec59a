#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineTypes.h"
#include <cstdint>
#include <list>

namespace VimoroRtc {

// Announces new local video sources (type 5061) and keeps the local device
// list.
class FEROLIN_EXPORT ZQJobUserAddNewVideoSource : public ZQJobBase
{
public:
    explicit ZQJobUserAddNewVideoSource(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    std::list<ZQSourceInfo> added;
    std::list<ZQSourceInfo> all;
};

} // namespace VimoroRtc
