#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineRecords.h"
#include <string>

namespace VimoroRtc {

// The chair shows a subtitle (type 4044).
class FEROLIN_EXPORT ZQJobSessionOnIndTerAddSubtitle : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTerAddSubtitle(ShareWorkCenter *conference);
    int Execute() override;
    std::string subtitlemsg;
    SubtitleInfo subtitle;
};

} // namespace VimoroRtc
