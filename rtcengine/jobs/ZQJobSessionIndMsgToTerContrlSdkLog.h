#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// A control message of the MC that switches the engine's diagnostics
// (type 4055). The sink builds it only for the MC and only when the
// engine's debug setting allows remote control; a failover is never faked.
class FEROLIN_EXPORT ZQJobSessionIndMsgToTerContrlSdkLog : public ZQJobBase
{
public:
    explicit ZQJobSessionIndMsgToTerContrlSdkLog(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confid = 0;
    int termid = 0;
    int code = 0;
};

} // namespace VimoroRtc
