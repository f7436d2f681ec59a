#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineTypes.h"
#include <list>

namespace VimoroRtc {

// A terminal changed its camera presets (type 4069).
class FEROLIN_EXPORT ZQJobSessionOnIndChangePreset : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndChangePreset(ShareWorkCenter *conference);
    int Execute() override;
    int changeid = 0;
    std::list<CameraPresetInfo> presets;
};

} // namespace VimoroRtc
