/*
 * Passes camera state changes to the hub of the ZQSdk singleton, which is looked up anew for each
 * event, so the adapter holds no pointer.
 */
#include "rtcbusiness/meeting/room/ZQEngineDeviceCallback.h"

#include "rtcbusiness/meeting/room/ZQSdk.h"

namespace ZQ {

void ZQEngineDeviceCallback::onVideoDeviceStateChanged(VimoroRtc::ZQVideoDevInfo info,
                                                       VimoroRtc::ZQVideoDeviceType type,
                                                       VimoroRtc::ZQVideoDeviceState state)
{
    ZQSdk::instance()->getRtcEngineSignals()->onVideoDeviceStateChanged(info, type, state);
}

} // namespace ZQ
