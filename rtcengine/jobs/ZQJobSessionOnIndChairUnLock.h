#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <list>

namespace VimoroRtc {

// The chair unlocked video sources of a terminal (type 4020).
class FEROLIN_EXPORT ZQJobSessionOnIndChairUnLock : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndChairUnLock(ShareWorkCenter *conference);
    int Execute() override;
    int unlockid = 0;
    std::list<int> srcids;
};

} // namespace VimoroRtc
