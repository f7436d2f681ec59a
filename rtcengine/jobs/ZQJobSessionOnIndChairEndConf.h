#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// The chair or the MC ended the conference: the engine callback learns why.
// Run as a job so the report comes from the worker, in order with the other
// events, rather than from the call server's thread.
class FEROLIN_EXPORT ZQJobSessionOnIndChairEndConf : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndChairEndConf(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confid = 0;
    int code = 0;
};

} // namespace VimoroRtc
