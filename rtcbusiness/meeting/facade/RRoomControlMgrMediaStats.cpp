// The room-control manager's media statistics: the observer goes to the room
// component, which hands it the engine's reports while they are switched on.

#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/facade/RNonsupport.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgrImp.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"

namespace rudvane {

namespace {

Zq::RRtc::RRtcRoomComponent *statsRoom()
{
    return Zq::RRtc::RRtcPluginMgr::instance()->getRoomComponet(std::string());
}

} // namespace

RResult RRoomControlMgrImp::setMediaStatsObserver(RMediaStatsObserver *observer)
{
    rtraceLog(2, "RRoomControlMgr::setMediaStatsObserver");
    Zq::RRtc::RRtcRoomComponent *room = statsRoom();
    if (!room)
        return nonsupport();
    room->setMediaStatsObserver(observer);
    return RResult();
}

} // namespace rudvane
