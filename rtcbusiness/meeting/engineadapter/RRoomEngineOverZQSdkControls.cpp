// The room controls the components hand to the engine: statistics reports,
// the loudspeaker's playout, the live-subtitle permission and switch, and
// control texts to other terminals. Each answers the engine's code, -1
// while there is no engine.

#include "rtcbusiness/meeting/engineadapter/RRoomEngineOverZQSdk.h"

#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcengine/managers/ZQRoomControlMgr.h"
#include "rtcenginesdk/Zentrol.h"

namespace rudvane {

namespace {

VimoroRtc::Zentrol *engineSdk()
{
    return ZQ::ZQSdk::instance()->getRtcEngne();
}

VimoroRtc::ZQRoomControlMgr *engineRoomControl()
{
    VimoroRtc::Zentrol *engine = engineSdk();
    return engine ? engine->getRoomControlMgr() : nullptr;
}

} // namespace

int RRoomEngineOverZQSdk::startMediaStats()
{
    VimoroRtc::Zentrol *engine = engineSdk();
    return engine ? engine->startMediaStats() : -1;
}

int RRoomEngineOverZQSdk::stopMediaStats()
{
    VimoroRtc::Zentrol *engine = engineSdk();
    return engine ? engine->stopMediaStats() : -1;
}

int RRoomEngineOverZQSdk::setPlayOut(bool on)
{
    VimoroRtc::Zentrol *engine = engineSdk();
    if (!engine)
        return -1;
    return on ? engine->unmutePlayOut() : engine->mutePlayOut();
}

int RRoomEngineOverZQSdk::changeTransPower(int power)
{
    VimoroRtc::ZQRoomControlMgr *rc = engineRoomControl();
    return rc ? rc->ChangeTransPower(power) : -1;
}

int RRoomEngineOverZQSdk::setTransEnable(int type)
{
    VimoroRtc::ZQRoomControlMgr *rc = engineRoomControl();
    return rc ? rc->SetTransEnable(type) : -1;
}

int RRoomEngineOverZQSdk::sendConfMessage(const std::list<int> &termIds, const std::string &text)
{
    VimoroRtc::ZQRoomControlMgr *rc = engineRoomControl();
    return rc ? rc->SendConfMessage(termIds, text) : -1;
}

} // namespace rudvane
