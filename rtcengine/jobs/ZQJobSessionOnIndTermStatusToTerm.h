#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// Another terminal tells its running status (type 4033).
class FEROLIN_EXPORT ZQJobSessionOnIndTermStatusToTerm : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTermStatusToTerm(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confid = 0;
    int termid = 0;
    int sts_termid = 0;
    int status_id = 0;
    int status_sub_id = 0;
    std::string status;
};

} // namespace VimoroRtc
