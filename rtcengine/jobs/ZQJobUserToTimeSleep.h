#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

namespace VimoroRtc {

// Holds the worker between two attempts of the series (type 5090), in steps
// of 100 ms, ending early once the user leaves.
class FEROLIN_EXPORT ZQJobUserToTimeSleep : public ZQJobBase
{
public:
    explicit ZQJobUserToTimeSleep(ShareWorkCenter *conference);
    int Execute() override;
    int count = 0;
};

} // namespace VimoroRtc
