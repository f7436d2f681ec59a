#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQRoomControlRecords.h"

namespace VimoroRtc {

// A terminal replaced its devices (type 4072); sources that stay live are
// selected again.
class FEROLIN_EXPORT ZQJobSessionOnIndTerChangeDeviceInfos : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTerChangeDeviceInfos(ShareWorkCenter *conference);
    int Execute() override;
    int changestermid = 0;
    SameTermChangeVideoDeviceInfo change;
};

} // namespace VimoroRtc
