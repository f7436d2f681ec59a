#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <list>

namespace VimoroRtc {

// Stops the own camera sources or asks another terminal to stop its video
// (type 5015).
class FEROLIN_EXPORT ZQJobUserMuteVideo : public ZQJobBase
{
public:
    explicit ZQJobUserMuteVideo(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    int target = 0;
    int value = 1;
    std::list<int> srcids;
};

} // namespace VimoroRtc
