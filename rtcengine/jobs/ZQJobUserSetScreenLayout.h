#pragma once

#include "rtcengine/jobs/ZQJobBase.h"
#include "rtcengine/managers/ZQEngineRecords.h"
#include <cstdint>

namespace VimoroRtc {

// Sets the screen layout of the conference or of a media-processor screen (type 5028).
class FEROLIN_EXPORT ZQJobUserSetScreenLayout : public ZQJobBase
{
public:
    explicit ZQJobUserSetScreenLayout(ShareWorkCenter *conference);
    int Execute() override;
    ZQLayoutInfo layout;
    int steplength = 0;
    int value = 1; // carried, not sent
};

} // namespace VimoroRtc
