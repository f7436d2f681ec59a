#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The chair allowed or forbade raising hands (type 4056).
class FEROLIN_EXPORT ZQJobSessionOnIndPermissionTerRaiseHand : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndPermissionTerRaiseHand(ShareWorkCenter *conference);
    int Execute() override;
    int stermid = 0;
    bool ispermission = false;
};

} // namespace VimoroRtc
