#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

namespace VimoroRtc {

// One step of the reconnect series (type 5088).
class FEROLIN_EXPORT ZQJobUserToReconnect : public ZQJobBase
{
public:
    explicit ZQJobUserToReconnect(ShareWorkCenter *conference);
    int Execute() override;
};

} // namespace VimoroRtc
