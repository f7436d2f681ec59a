#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <list>

namespace VimoroRtc {

// The chair opened cameras of a terminal (type 4018). For the own terminal
// only the application hears of it; its camera channels do not change here.
class FEROLIN_EXPORT ZQJobSessionOnIndTersOpenCamera : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTersOpenCamera(ShareWorkCenter *conference);
    int Execute() override;
    int openterid = 0;
    std::list<int> srcids;
};

} // namespace VimoroRtc
