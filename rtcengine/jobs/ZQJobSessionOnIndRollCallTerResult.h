#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// The result of a called terminal in the roll call (type 4080).
class FEROLIN_EXPORT ZQJobSessionOnIndRollCallTerResult : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndRollCallTerResult(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t rcid = 0;
    std::string rcname;
    uint32_t suid = 0;
    std::string tername;
    std::string rcstarttime;
    std::string rcendtime;
    bool ispass = false;
};

} // namespace VimoroRtc
