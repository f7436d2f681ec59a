#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// Asks the MC for the conference's terminal list (type 5032).
class FEROLIN_EXPORT ZQJobUserEnableReqConfTermList : public ZQJobBase
{
public:
    explicit ZQJobUserEnableReqConfTermList(ShareWorkCenter *conference);
    int Execute() override;
};

} // namespace VimoroRtc
