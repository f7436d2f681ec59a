/*
 * Carries one call of the roll call to Execute; the texts are held by value, so the job owns them
 * until it is destroyed.
 */
#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// The roll call calls a terminal (type 4079).
class FEROLIN_EXPORT ZQJobSessionOnIndRollCallTer : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndRollCallTer(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t rcid = 0;
    std::string rcname;
    uint32_t suid = 0;
    std::string tername;
    std::string rcstarttime;
    std::string rcendtime;
};

} // namespace VimoroRtc
