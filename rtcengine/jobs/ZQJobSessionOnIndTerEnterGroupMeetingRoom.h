#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// A terminal entered a group meeting room (type 4060).
class FEROLIN_EXPORT ZQJobSessionOnIndTerEnterGroupMeetingRoom : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTerEnterGroupMeetingRoom(ShareWorkCenter *conference);
    int Execute() override;
    uint32_t suid = 0;
    std::string tername;
    std::string userDomain;
    int producttype = 0;
    int gmrid = 0;
    int gmrtype = 0;
    std::string gmrname;
};

} // namespace VimoroRtc
