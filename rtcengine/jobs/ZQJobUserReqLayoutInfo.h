#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Asks for the layout of the conference (type 5029).
class FEROLIN_EXPORT ZQJobUserReqLayoutInfo : public ZQJobBase
{
public:
    explicit ZQJobUserReqLayoutInfo(ShareWorkCenter *conference);
    int Execute() override;
    int sponsortype = 0;
    int layouttype = 0;
};

} // namespace VimoroRtc
