#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Moves a terminal into or out of the waiting room, or lets everybody in (type 5053).
class FEROLIN_EXPORT ZQJobUserSetCallWaitingState : public ZQJobBase
{
public:
    explicit ZQJobUserSetCallWaitingState(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    int target = 0; // the terminal whose waiting state is set
    bool biscallwaiting = false;
    bool ballallow = false;
};

} // namespace VimoroRtc
