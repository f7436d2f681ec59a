#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineRecords.h"
#include <cstdint>

namespace VimoroRtc {

// Calls one terminal of the roll call (type 5078).
class FEROLIN_EXPORT ZQJobUserCmdMCRollCallTer : public ZQJobBase
{
public:
    explicit ZQJobUserCmdMCRollCallTer(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    ZQRollCallTerInfo term;
};

} // namespace VimoroRtc
