#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <list>
#include <string>

namespace VimoroRtc {

// A co-host change failed (type 4085); nothing in the engine changes.
class FEROLIN_EXPORT ZQJobSessionOnIndSetCoHostsFaild : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndSetCoHostsFaild(ShareWorkCenter *conference);
    int Execute() override;
    int errorcode = 0;
    std::string error;
    int opttype = 0;
    std::list<uint32_t> cohosts_suids;
};

} // namespace VimoroRtc
