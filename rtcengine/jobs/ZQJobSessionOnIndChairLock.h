#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <list>

namespace VimoroRtc {

// The chair locked video sources of a terminal (type 4019).
class FEROLIN_EXPORT ZQJobSessionOnIndChairLock : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndChairLock(ShareWorkCenter *conference);
    int Execute() override;
    int lockid = 0;
    std::list<int> srcids;
};

} // namespace VimoroRtc
