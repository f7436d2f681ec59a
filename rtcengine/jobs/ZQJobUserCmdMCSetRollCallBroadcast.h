#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Broadcasts the called terminal, or no longer (type 5080).
class FEROLIN_EXPORT ZQJobUserCmdMCSetRollCallBroadcast : public ZQJobBase
{
public:
    explicit ZQJobUserCmdMCSetRollCallBroadcast(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    bool isbroadcast = false;
};

} // namespace VimoroRtc
