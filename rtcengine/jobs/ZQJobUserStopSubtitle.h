#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Withdraws the subtitle (type 5035).
class FEROLIN_EXPORT ZQJobUserStopSubtitle : public ZQJobBase
{
public:
    explicit ZQJobUserStopSubtitle(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // as posted; the command uses the current conference
    int termId = 0;
    int sponsortype = 0;
};

} // namespace VimoroRtc
