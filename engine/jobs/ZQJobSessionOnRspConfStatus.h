#pragma once

#include "engine/jobs/ZQJobBase.h"
#include "engine/managers/ZQEngineRecords.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// The conference status answer (type 4041): kept in the work centre and
// reported to the room-control callback.
class FEROLIN_EXPORT ZQJobSessionOnRspConfStatus : public ZQJobBase
{
public:
    explicit ZQJobSessionOnRspConfStatus(ShareWorkCenter *conference);
    int Execute() override;
    bool isok = false;
    uint64_t confid = 0;
    ConfStatus status;
    ZQConferenceAbnormal reason;
};

} // namespace VimoroRtc
