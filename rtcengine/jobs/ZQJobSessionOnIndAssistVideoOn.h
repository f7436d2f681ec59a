#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// Another terminal started sharing its screen (type 4015).
class FEROLIN_EXPORT ZQJobSessionOnIndAssistVideoOn : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndAssistVideoOn(ShareWorkCenter *conference);
    int Execute() override;
    int sharedid = 0;
    uint32_t avtype = 1;
    uint32_t sharedaudio = 0;
};

} // namespace VimoroRtc
