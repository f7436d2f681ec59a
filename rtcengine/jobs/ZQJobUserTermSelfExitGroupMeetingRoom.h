#pragma once

#include "rtcengine/jobs/ZQJobBase.h"
#include "rtcengine/managers/ZQEngineRecords.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// Leaves the group meeting room the own terminal is in, and with it the conference (type 5055).
class FEROLIN_EXPORT ZQJobUserTermSelfExitGroupMeetingRoom : public ZQJobBase
{
public:
    explicit ZQJobUserTermSelfExitGroupMeetingRoom(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    int value = 0;
    TermOnlyInfo member;
    int groupId = 0;
    int groupType = 0;
    std::string text;
    std::string exitReason; // empty: "default user exit gmr"
};

} // namespace VimoroRtc
