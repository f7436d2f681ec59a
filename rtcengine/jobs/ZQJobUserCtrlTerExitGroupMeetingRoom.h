#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineRecords.h"
#include <cstdint>

namespace VimoroRtc {

// Brings terminals back from a group meeting room (type 5056).
class FEROLIN_EXPORT ZQJobUserCtrlTerExitGroupMeetingRoom : public ZQJobBase
{
public:
    explicit ZQJobUserCtrlTerExitGroupMeetingRoom(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    int value = 0;
    OnceGroupTermsInfo room;
};

} // namespace VimoroRtc
