#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineRecords.h"
#include <cstdint>

namespace VimoroRtc {

// Gives the result of a called terminal (type 5079).
class FEROLIN_EXPORT ZQJobUserCmdMCRollCallTerResult : public ZQJobBase
{
public:
    explicit ZQJobUserCmdMCRollCallTerResult(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    ZQRollCallTerInfo term;
    bool ispass = false;
};

} // namespace VimoroRtc
