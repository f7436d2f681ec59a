#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "rtcengine/managers/ZQRoomControlRecords.h"
#include <list>

namespace VimoroRtc {

// The table of the automatic video polling (type 4073).
class FEROLIN_EXPORT ZQJobSessionOnIndTerAutoPollInfo : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTerAutoPollInfo(ShareWorkCenter *conference);
    int Execute() override;
    std::list<ZQAutoPollInfoTable> polls;
};

} // namespace VimoroRtc
