#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The chair locked or unlocked the conference (type 4020).
class FEROLIN_EXPORT ZQJobSessionOnIndChairLockConf : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndChairLockConf(ShareWorkCenter *conference);
    int Execute() override;
    bool isconflocked = false;
};

} // namespace VimoroRtc
