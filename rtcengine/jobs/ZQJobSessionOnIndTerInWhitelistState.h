#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Whether the own terminal is on the white list (type 4049).
class FEROLIN_EXPORT ZQJobSessionOnIndTerInWhitelistState : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTerInWhitelistState(ShareWorkCenter *conference);
    int Execute() override;
    int whitelisttype = 0;
    bool inwhitelist = false;
};

} // namespace VimoroRtc
