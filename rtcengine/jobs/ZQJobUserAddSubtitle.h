#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineRecords.h"
#include <cstdint>
#include <string>

namespace VimoroRtc {

// Shows a subtitle to every terminal (type 5034).
class FEROLIN_EXPORT ZQJobUserAddSubtitle : public ZQJobBase
{
public:
    explicit ZQJobUserAddSubtitle(ShareWorkCenter *conference);
    int Execute() override;
    int value = 0;
    std::string subtitlemsg;
    SubtitleInfo subtitle;
};

} // namespace VimoroRtc
