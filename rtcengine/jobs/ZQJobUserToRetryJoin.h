#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

namespace VimoroRtc {

// One re-join attempt of the reconnect series (type 5089).
class FEROLIN_EXPORT ZQJobUserToRetryJoin : public ZQJobBase
{
public:
    explicit ZQJobUserToRetryJoin(ShareWorkCenter *conference);
    int Execute() override;
};

} // namespace VimoroRtc
