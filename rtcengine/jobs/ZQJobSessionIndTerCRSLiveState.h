#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineRecords.h"
#include <string>

namespace VimoroRtc {

// The live broadcast started, stopped or failed (type 4053).
class FEROLIN_EXPORT ZQJobSessionIndTerCRSLiveState : public ZQJobBase
{
public:
    explicit ZQJobSessionIndTerCRSLiveState(ShareWorkCenter *conference);
    int Execute() override;
    int errorcode = 0;
    std::string failreason;
    std::string text2;
    LiveInfo live;
};

} // namespace VimoroRtc
