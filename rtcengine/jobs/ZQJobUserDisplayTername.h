#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineRecords.h"
#include <cstdint>

namespace VimoroRtc {

// Shows the terminal names on the video (type 5036).
class FEROLIN_EXPORT ZQJobUserDisplayTername : public ZQJobBase
{
public:
    explicit ZQJobUserDisplayTername(ShareWorkCenter *conference);
    int Execute() override;
    SubtitleInfo style;
    int sponsortype = 0;
};

} // namespace VimoroRtc
