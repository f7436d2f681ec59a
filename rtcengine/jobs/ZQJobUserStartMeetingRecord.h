#pragma once

#include "rtcengine/jobs/ZQJobBase.h"
#include "rtcengine/managers/ZQEngineRecords.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// Starts recording a terminal or a media-processor screen (type 5044).
class FEROLIN_EXPORT ZQJobUserStartMeetingRecord : public ZQJobBase
{
public:
    explicit ZQJobUserStartMeetingRecord(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    bool mpmode = false; // true: a media processor's output, false: one terminal
    int stermid = 0;
    ZQMediaPInfo mpinfo;
};

} // namespace VimoroRtc
