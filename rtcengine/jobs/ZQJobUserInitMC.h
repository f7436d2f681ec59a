#pragma once

#include "rtcengine/jobs/ZQJobBase.h"
#include <list>

#include <cstdint>
#include <string>

namespace VimoroRtc {

// Starts the call-server stack for a conference join (type 5001).
class FEROLIN_EXPORT ZQJobUserInitMC : public ZQJobBase
{
public:
    explicit ZQJobUserInitMC(ShareWorkCenter *conference);
    int Execute() override;

    std::list<std::string> v2List;
    std::list<std::string> v3List;
    std::string mcIPv6;
    std::list<std::string> relatedCompanys;
    int u_id = 0;
    uint64_t mcip_port = 0;
    bool isUseIPv6 = false;
    std::string extra;
};

} // namespace VimoroRtc
