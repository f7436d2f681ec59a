#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The labels of a terminal are cleared from the share (type 4030).
class FEROLIN_EXPORT ZQJobSessionOnIndAssistVideolabelClear : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndAssistVideolabelClear(ShareWorkCenter *conference);
    int Execute() override;
    int labeltermid = 0;
};

} // namespace VimoroRtc
