#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineRecords.h"
#include <cstdint>
#include <list>

namespace VimoroRtc {

// Sends a message of bytes to the terminals of some users (type 5082).
class FEROLIN_EXPORT ZQJobUserCmdBytesToOtherTer : public ZQJobBase
{
public:
    explicit ZQJobUserCmdBytesToOtherTer(ShareWorkCenter *conference);
    int Execute() override;
    std::list<uint32_t> suids;
    ZQTermMessage message;
};

} // namespace VimoroRtc
