#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <string>

namespace VimoroRtc {

// A share in the cascade started (type 4015); the share state machine is
// left as it is.
class FEROLIN_EXPORT ZQJobSessionOnCasIndAssistVideoOn : public ZQJobBase
{
public:
    explicit ZQJobSessionOnCasIndAssistVideoOn(ShareWorkCenter *conference);
    int Execute() override;
    int sharedid = 0;
    int avtype = 1;
    int sharedaudio = 0;
    std::string dualvideo_name;
};

} // namespace VimoroRtc
