#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Changes the conference mode (type 5026).
class FEROLIN_EXPORT ZQJobUserChangeConfMode : public ZQJobBase
{
public:
    explicit ZQJobUserChangeConfMode(ShareWorkCenter *conference);
    int Execute() override;
    int modetype = 0;
    int sendtype = 0;
};

} // namespace VimoroRtc
