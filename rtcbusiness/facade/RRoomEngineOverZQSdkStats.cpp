#include "rtcbusiness/facade/RRoomEngineOverZQSdk.h"

#include "enginesdk/Zentrol.h"
#include "rtcbusiness/room/ZQSdk.h"

namespace rudvane {

int RRoomEngineOverZQSdk::startMediaStats()
{
    VimoroRtc::Zentrol *engine = ZQ::ZQSdk::instance()->getRtcEngne();
    return engine ? engine->startMediaStats() : -1;
}

int RRoomEngineOverZQSdk::stopMediaStats()
{
    VimoroRtc::Zentrol *engine = ZQ::ZQSdk::instance()->getRtcEngne();
    return engine ? engine->stopMediaStats() : -1;
}

} // namespace rudvane
