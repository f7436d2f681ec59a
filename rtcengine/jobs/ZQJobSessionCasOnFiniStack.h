#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The cascade stack went down (type 4002); a lost session (1) starts the
// cascade reconnect.
class FEROLIN_EXPORT ZQJobSessionCasOnFiniStack : public ZQJobBase
{
public:
    explicit ZQJobSessionCasOnFiniStack(ShareWorkCenter *conference);
    int Execute() override;
    int type = 0;
};

} // namespace VimoroRtc
