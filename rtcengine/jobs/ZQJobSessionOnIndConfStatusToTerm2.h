#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The conference's share rules changed (type 4074): who may share (0x10),
// the share limit (0x20), the watermark (0x40).
class FEROLIN_EXPORT ZQJobSessionOnIndConfStatusToTerm2 : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndConfStatusToTerm2(ShareWorkCenter *conference);
    int Execute() override;
    int mask = 0;
    bool masterOnly = false;
    int shareLimitTimes = 0;
    bool isWaterMark = false;
};

} // namespace VimoroRtc
