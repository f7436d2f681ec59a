/*
 * Carries screen sharing to the engine SDK, both as frames pushed in by the caller and as a
 * capture the engine runs itself. putShareData() walks from the engine through the screen source
 * manager to the external source and puts one frame there; the other methods call the engine
 * directly. Each fetches the engine anew and answers -1 without one.
 */
#include "rtcbusiness/meeting/engineadapter/RRoomEngineOverZQSdk.h"

#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcenginesdk/ZQScreenSourceManager.h"
#include "rtcenginesdk/Zentrol.h"

namespace rudvane {

int RRoomEngineOverZQSdk::putShareData(const uint8_t *data, int length,
                                       const VimoroRtc::ZQMediaFormat &format)
{
    // Called for every captured frame, on the capturing thread: the SDK
    // object is fetched anew, as it may go while a share runs.
    if (!data || length <= 0)
        return -1;
    VimoroRtc::Zentrol *engine = ZQ::ZQSdk::instance()->getRtcEngne();
    VimoroRtc::ZQScreenSourceManager *screens = engine ? engine->getScreenSourceManager() : nullptr;
    VimoroRtc::RudvaneExternalScreenSource *source =
        screens ? screens->getExternalScreenSource() : nullptr;
    if (!source)
        return -1;
    // The caller's format is const, so the length is set on a copy. The length argument wins over
    // the one in the format: a format carrying 0 with 6000 bytes of data goes down with 6000.
    VimoroRtc::ZQMediaFormat frame = format;
    frame.length = length;
    // The source reads the frame and never writes it.
    return source->putFrame(const_cast<uint8_t *>(data), length, &frame);
}

int RRoomEngineOverZQSdk::startScreen(int source, const VimoroRtc::ZQScreenParam &param)
{
    VimoroRtc::Zentrol *engine = ZQ::ZQSdk::instance()->getRtcEngne();
    return engine ? engine->startScreen(source, &param) : -1;
}

int RRoomEngineOverZQSdk::stopScreen()
{
    VimoroRtc::Zentrol *engine = ZQ::ZQSdk::instance()->getRtcEngne();
    return engine ? engine->stopScreen() : -1;
}

int RRoomEngineOverZQSdk::muteScreen()
{
    VimoroRtc::Zentrol *engine = ZQ::ZQSdk::instance()->getRtcEngne();
    return engine ? engine->muteScreen() : -1;
}

int RRoomEngineOverZQSdk::unmuteScreen()
{
    VimoroRtc::Zentrol *engine = ZQ::ZQSdk::instance()->getRtcEngne();
    return engine ? engine->unmuteScreen() : -1;
}

// The parameters are ignored. The engine is still looked up, so that a caller can tell "no engine"
// (-1) from "not offered" (-9).
int RRoomEngineOverZQSdk::updateScreenConfig(const VimoroRtc::ZQScreenParam &)
{
    return ZQ::ZQSdk::instance()->getRtcEngne() ? -9 : -1;
}

} // namespace rudvane
