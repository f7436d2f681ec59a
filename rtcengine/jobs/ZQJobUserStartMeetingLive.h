#pragma once

#include "rtcengine/jobs/ZQJobBase.h"
#include "rtcengine/managers/ZQEngineRecords.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// Starts a live broadcast of a terminal or a media-processor screen (type 5047).
class FEROLIN_EXPORT ZQJobUserStartMeetingLive : public ZQJobBase
{
public:
    explicit ZQJobUserStartMeetingLive(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    bool mpmode = false; // true: a media processor's output, false: one terminal
    int stermid = 0;
    ZQMediaPInfo mpinfo;
    LiveSetting setting;
    std::string pulladdrprefix;
    std::string playaddrprefix;
    int livesvrtype = 0;
};

} // namespace VimoroRtc
