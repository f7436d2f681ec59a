#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "platform/callserver/client/IFostrel.h"
#include <string>
#include <vector>

namespace VimoroRtc {

// The terminals of every group meeting room (type 4062).
class FEROLIN_EXPORT ZQJobSessionOnRspConfGroupMeetingRoomTerLists : public ZQJobBase
{
public:
    explicit ZQJobSessionOnRspConfGroupMeetingRoomTerLists(ShareWorkCenter *conference);
    int Execute() override;
    bool isok = false;
    int errorcode = 0;
    std::string reason;
    std::vector<IFOSTREL::GroupRoomTermList> rooms;
};

} // namespace VimoroRtc
