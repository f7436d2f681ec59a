#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <list>

namespace VimoroRtc {

// The chair closed cameras of a terminal (type 4017). For the own terminal
// only the application hears of it; its camera channels do not change here.
class FEROLIN_EXPORT ZQJobSessionOnIndTersCloseCamera : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTersCloseCamera(ShareWorkCenter *conference);
    int Execute() override;
    int closeterid = 0;
    std::list<int> srcids;
};

} // namespace VimoroRtc
