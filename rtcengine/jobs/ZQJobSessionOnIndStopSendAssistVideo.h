#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// The call server tells the own terminal to stop sending its share (type
// 4075); the application stops it.
class FEROLIN_EXPORT ZQJobSessionOnIndStopSendAssistVideo : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndStopSendAssistVideo(ShareWorkCenter *conference);
    int Execute() override;
};

} // namespace VimoroRtc
