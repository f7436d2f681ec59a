#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <list>

namespace VimoroRtc {

// Users became co-hosts (opttype 1) or no longer (2) (type 4084).
class FEROLIN_EXPORT ZQJobSessionOnIndSetCoHosts : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndSetCoHosts(ShareWorkCenter *conference);
    int Execute() override;
    int indtype = 1;
    int opttype = 0;
    std::list<uint32_t> cohosts_suids;
};

} // namespace VimoroRtc
