// What the room component reads back from the engine when the user enters
// a cascaded conference as an audience member.

#include "rtcbusiness/meeting/engineadapter/RRoomEngineOverZQSdk.h"

#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcengine/managers/ZQRoomControlMgr.h"
#include "rtcenginesdk/Zentrol.h"

namespace rudvane {

bool RRoomEngineOverZQSdk::getRoomInfo(VimoroRtc::GroupMeetingRoomInfo &info)
{
    VimoroRtc::Zentrol *engine = ZQ::ZQSdk::instance()->getRtcEngne();
    VimoroRtc::ZQRoomControlMgr *rc = engine ? engine->getRoomControlMgr() : nullptr;
    if (!rc)
        return false;
    rc->getRoomInfo(info);
    return true;
}

} // namespace rudvane
