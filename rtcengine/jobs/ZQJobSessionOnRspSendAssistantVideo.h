#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// The MC answers the local share request (type 4006).
class FEROLIN_EXPORT ZQJobSessionOnRspSendAssistantVideo : public ZQJobBase
{
public:
    explicit ZQJobSessionOnRspSendAssistantVideo(ShareWorkCenter *conference);
    int Execute() override;
    bool isok = false;
    int termid = 0;
    int reasonCode = 0;
    std::string reasonText;
};

} // namespace VimoroRtc
