#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineTypes.h"
#include <cstdint>
#include <list>

namespace VimoroRtc {

// Asks for the terminals of group meeting rooms (type 5054).
class FEROLIN_EXPORT ZQJobUserReqConfGMRTerLists : public ZQJobBase
{
public:
    explicit ZQJobUserReqConfGMRTerLists(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    int value = 0;
    std::list<GroupMeetingRoomInfo> rooms;
};

} // namespace VimoroRtc
