#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// Leaves the cascade (type 5087).
class FEROLIN_EXPORT ZQJobUserExitCAS : public ZQJobBase
{
public:
    explicit ZQJobUserExitCAS(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0;
    int termId = 0;
    std::string reason;
};

} // namespace VimoroRtc
