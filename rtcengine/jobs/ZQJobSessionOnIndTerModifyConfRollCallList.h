#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <list>
#include <string>
#include <utility>

namespace VimoroRtc {

// The roll-call list changed (type 4076).
class FEROLIN_EXPORT ZQJobSessionOnIndTerModifyConfRollCallList : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTerModifyConfRollCallList(ShareWorkCenter *conference);
    int Execute() override;
    int optype = 0;
    uint64_t rcid = 0;
    std::string rcname;
    std::list<std::pair<uint32_t, std::string>> parts; // suid, name
};

} // namespace VimoroRtc
