#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <string>

namespace VimoroRtc {

// A terminal was renamed (type 4014); only the application hears of it.
class FEROLIN_EXPORT ZQJobSessionOnIndChangeName : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndChangeName(ShareWorkCenter *conference);
    int Execute() override;
    int change_termid = 0;
    std::string name;
};

} // namespace VimoroRtc
