#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// The MC moved the conference to another media processor (type 4024): the
// media session sends to its ports from now on.
class FEROLIN_EXPORT ZQJobSessionOnCmdReOpenMediaPort : public ZQJobBase
{
public:
    explicit ZQJobSessionOnCmdReOpenMediaPort(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confid = 0;
    int termid = 0;
    std::string netmp_ip;
    int a_rtp = 0, a_rtcp = 0, v_rtp = 0, v_rtcp = 0, v2_rtp = 0, v2_rtcp = 0;
    int v3_rtp = 0, v3_rtcp = 0, d_rtp = 0, d_rtcp = 0;
};

} // namespace VimoroRtc
