#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQEngineRecords.h"
#include <list>

namespace VimoroRtc {

// The cascade's media processors (type 4036); their audio channels open
// only when the application listens.
class FEROLIN_EXPORT ZQJobSessionOnCasIndConfAllMPIInfoToTer : public ZQJobBase
{
public:
    explicit ZQJobSessionOnCasIndConfAllMPIInfoToTer(ShareWorkCenter *conference);
    int Execute() override;
    std::list<ZQMediaPInfo> mps;
};

} // namespace VimoroRtc
