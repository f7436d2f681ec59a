#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineRecords.h"
#include <cstdint>
#include <list>

namespace VimoroRtc {

// Sends a message of bytes through the MC (type 5083); the single user 0
// stands for every terminal.
class FEROLIN_EXPORT ZQJobUserIndMCBytesToTers : public ZQJobBase
{
public:
    explicit ZQJobUserIndMCBytesToTers(ShareWorkCenter *conference);
    int Execute() override;
    std::list<uint32_t> suids;
    ZQTermMessage message;
};

} // namespace VimoroRtc
