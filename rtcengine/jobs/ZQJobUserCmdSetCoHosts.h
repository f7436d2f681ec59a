#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <list>

namespace VimoroRtc {

// Makes terminals co-hosts, or no longer (type 5081).
class FEROLIN_EXPORT ZQJobUserCmdSetCoHosts : public ZQJobBase
{
public:
    explicit ZQJobUserCmdSetCoHosts(ShareWorkCenter *conference);
    int Execute() override;
    int opttype = 0;
    std::list<uint32_t> cohosts_suids;
};

} // namespace VimoroRtc
