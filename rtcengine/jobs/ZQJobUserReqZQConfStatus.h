#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// Asks the MC for the conference status (type 5030).
class FEROLIN_EXPORT ZQJobUserReqZQConfStatus : public ZQJobBase
{
public:
    explicit ZQJobUserReqZQConfStatus(ShareWorkCenter *conference);
    int Execute() override;

    uint64_t confId = 0;
    int termId = 0;
    int kind = 0;
};

} // namespace VimoroRtc
