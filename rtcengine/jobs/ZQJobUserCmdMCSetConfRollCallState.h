#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Starts or ends the roll call (type 5077).
class FEROLIN_EXPORT ZQJobUserCmdMCSetConfRollCallState : public ZQJobBase
{
public:
    explicit ZQJobUserCmdMCSetConfRollCallState(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    bool isrollcall = false;
    bool isbroadcast = false;
};

} // namespace VimoroRtc
