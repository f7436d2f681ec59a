#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineRecords.h"
#include <cstdint>

namespace VimoroRtc {

// Changes the roll-call list (type 5075).
class FEROLIN_EXPORT ZQJobUserCmdMCSetConfRollCallList : public ZQJobBase
{
public:
    explicit ZQJobUserCmdMCSetConfRollCallList(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    int optype = 0;
    ZQRollCallInfo list;
};

} // namespace VimoroRtc
