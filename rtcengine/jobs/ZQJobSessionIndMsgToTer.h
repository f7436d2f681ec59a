#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// A text message to this terminal (type 4055).
class FEROLIN_EXPORT ZQJobSessionIndMsgToTer : public ZQJobBase
{
public:
    explicit ZQJobSessionIndMsgToTer(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confid = 0;
    int termid = 0;
    int from_stermid = 0;
    std::string text;
};

} // namespace VimoroRtc
