#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <string>

namespace VimoroRtc {

// Starts the call-server stack for a cascade (audience) join (type 5084).
class FEROLIN_EXPORT ZQJobUserInitCasMC : public ZQJobBase
{
public:
    explicit ZQJobUserInitCasMC(ShareWorkCenter *conference);
    int Execute() override;
    std::string casAddrs; // address:port entries joined by commas
    int u_id = 0;
    bool isUseIPv6 = false;
};

} // namespace VimoroRtc
