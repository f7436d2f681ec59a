#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineRecords.h"
#include <list>

namespace VimoroRtc {

// The full list of the media processors (type 4036): each processor channel
// is treated like a terminal with an audio receive channel.
class FEROLIN_EXPORT ZQJobSessionOnIndConfAllMPIInfoToTer : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndConfAllMPIInfoToTer(ShareWorkCenter *conference);
    int Execute() override;
    std::list<ZQMediaPInfo> mps;
};

} // namespace VimoroRtc
