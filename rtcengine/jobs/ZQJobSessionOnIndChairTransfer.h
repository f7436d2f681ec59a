#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The chair role moved to another terminal (type 4011). The terminal id is
// kept whether or not the application listens; the application hears the
// user id.
class FEROLIN_EXPORT ZQJobSessionOnIndChairTransfer : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndChairTransfer(ShareWorkCenter *conference);
    int Execute() override;
    int chairtermid = 0;
};

} // namespace VimoroRtc
