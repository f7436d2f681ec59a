#pragma once

#include "rtcengine/jobs/ZQJobBase.h"
#include "rtcengine/managers/ZQEngineRecords.h"

#include <cstdint>
#include <list>

namespace VimoroRtc {

// Moves terminals between group meeting rooms (type 5057).
class FEROLIN_EXPORT ZQJobUserCmdTerJoinGroupMeetingRoom : public ZQJobBase
{
public:
    explicit ZQJobUserCmdTerJoinGroupMeetingRoom(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    int value = 0; // carried, not sent
    std::list<GroupMeetingRoomMoveInfo> moves;
};

} // namespace VimoroRtc
