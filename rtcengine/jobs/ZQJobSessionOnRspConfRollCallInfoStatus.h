#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "platform/callserver/client/IFostrel.h"

namespace VimoroRtc {

// The conference's roll-call status (type 4077).
class FEROLIN_EXPORT ZQJobSessionOnRspConfRollCallInfoStatus : public ZQJobBase
{
public:
    explicit ZQJobSessionOnRspConfRollCallInfoStatus(ShareWorkCenter *conference);
    int Execute() override;
    IFOSTREL::RollCallStatusRecord status;
};

} // namespace VimoroRtc
