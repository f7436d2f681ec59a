#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The MC opens a direct media path to a peer terminal (type 4025).
class FEROLIN_EXPORT ZQJobSessionOnCmdTerStartP2P : public ZQJobBase
{
public:
    explicit ZQJobSessionOnCmdTerStartP2P(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confid = 0;
    int rterm_id = 0;
};

} // namespace VimoroRtc
