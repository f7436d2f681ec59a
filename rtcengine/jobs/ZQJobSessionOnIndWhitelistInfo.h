#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <list>

namespace VimoroRtc {

// The conference's white list (type 4050).
class FEROLIN_EXPORT ZQJobSessionOnIndWhitelistInfo : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndWhitelistInfo(ShareWorkCenter *conference);
    int Execute() override;
    int whitelisttype = -1;
    std::list<uint32_t> suids;
};

} // namespace VimoroRtc
