#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineTypes.h"
#include <cstdint>
#include <list>

namespace VimoroRtc {

// The MC adds (1) or removes (2) participants that are not online (type
// 4043).
class FEROLIN_EXPORT ZQJobSessionOnCmdUpdatePaticipants : public ZQJobBase
{
public:
    explicit ZQJobSessionOnCmdUpdatePaticipants(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confid = 0;
    int operation = 0;
    std::list<TermInfo> participants;
};

} // namespace VimoroRtc
