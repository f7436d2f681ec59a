#pragma once

#include "engine/jobs/ZQJobBase.h"
#include "engine/managers/ZQEngineTypes.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// A terminal joined the conference (type 4007).
class FEROLIN_EXPORT ZQJobSessionOnIndNewTerJoinConf : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndNewTerJoinConf(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confid = 0;
    TermInfo term;
};

} // namespace VimoroRtc
