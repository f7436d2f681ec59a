#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <string>

namespace VimoroRtc {

// A terminal of the cascade was renamed (type 4014).
class FEROLIN_EXPORT ZQJobSessionOnCasIndChangeName : public ZQJobBase
{
public:
    explicit ZQJobSessionOnCasIndChangeName(ShareWorkCenter *conference);
    int Execute() override;
    int change_termid = 0;
    std::string name;
};

} // namespace VimoroRtc
