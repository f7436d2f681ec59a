#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// The call-server stack went down, failed to connect or reconnected
// (type 4002).
class FEROLIN_EXPORT ZQJobSessionOnFiniStack : public ZQJobBase
{
public:
    explicit ZQJobSessionOnFiniStack(ShareWorkCenter *conference);
    int Execute() override;
    int reason = 0;
};

} // namespace VimoroRtc
