#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Answers a raised hand (type 5051).
class FEROLIN_EXPORT ZQJobUserRspWhoHandUp : public ZQJobBase
{
public:
    explicit ZQJobUserRspWhoHandUp(ShareWorkCenter *conference);
    int Execute() override;
    int permissionstermid = 0;
    bool ispermission = false;
};

} // namespace VimoroRtc
