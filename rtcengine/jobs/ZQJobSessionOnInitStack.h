#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// The call-server stack's start answer (type 4001). Started: the engine is
// idle (2) and the join request follows, unless the user left meanwhile.
// Not started: the stack is wound down and the join is reported as failed.
class FEROLIN_EXPORT ZQJobSessionOnInitStack : public ZQJobBase
{
public:
    explicit ZQJobSessionOnInitStack(ShareWorkCenter *conference);
    int Execute() override;
    bool isok = false;
    bool cascade = false;
};

} // namespace VimoroRtc
