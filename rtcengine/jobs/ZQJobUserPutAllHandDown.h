#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Lowers every raised hand (type 5052).
class FEROLIN_EXPORT ZQJobUserPutAllHandDown : public ZQJobBase
{
public:
    explicit ZQJobUserPutAllHandDown(ShareWorkCenter *conference);
    int Execute() override;
};

} // namespace VimoroRtc
