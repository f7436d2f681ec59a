#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineRecords.h"
#include <cstdint>

namespace VimoroRtc {

// Changes the live-broadcast setting (type 5049).
class FEROLIN_EXPORT ZQJobUserChangeLiveSetting : public ZQJobBase
{
public:
    explicit ZQJobUserChangeLiveSetting(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    int value = 0;
    LiveSetting setting;
};

} // namespace VimoroRtc
