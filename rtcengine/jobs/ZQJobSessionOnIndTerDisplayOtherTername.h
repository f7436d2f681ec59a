#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineRecords.h"

namespace VimoroRtc {

// The chair shows the terminal names on the video (type 4046).
class FEROLIN_EXPORT ZQJobSessionOnIndTerDisplayOtherTername : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTerDisplayOtherTername(ShareWorkCenter *conference);
    int Execute() override;
    SubtitleInfo style;
};

} // namespace VimoroRtc
