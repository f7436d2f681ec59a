/*
 * Declares a job that carries a live setting from the code that posts it to Execute, which hands
 * it to the room callback.
 */
#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineRecords.h"
#include <cstdint>

namespace VimoroRtc {

// The live-broadcast setting changed (type 4054).
class FEROLIN_EXPORT ZQJobSessionIndLiveSettingChanged : public ZQJobBase
{
public:
    explicit ZQJobSessionIndLiveSettingChanged(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confid = 0;
    int termid = 0;
    LiveSetting setting;
};

} // namespace VimoroRtc
