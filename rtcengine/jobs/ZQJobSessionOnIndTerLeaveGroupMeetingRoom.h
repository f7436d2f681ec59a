#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// A terminal left a group meeting room (type 4061); the own user leaves
// the conference with it.
class FEROLIN_EXPORT ZQJobSessionOnIndTerLeaveGroupMeetingRoom : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTerLeaveGroupMeetingRoom(ShareWorkCenter *conference);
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
