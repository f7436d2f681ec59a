#pragma once

// The cameras of the cache's list as the engine hears of them: the video
// sources the terminal offers. Shared by the camera managers of the box and
// of the engine's device notices.

#include "messages/RDevice_t.h"
#include "rtcbusiness/hub/RRtcJsonAdapter.h"
#include "rtcbusiness/room/IZentrolConference.h"
#include "rtcbusiness/room/ZQSdk.h"

namespace Zq {
namespace RRtc {
namespace CameraSources {

// The engine wrapper once the control core made it; never made here.
inline ZQ::IZentrolConference *conference()
{
    ZQ::ZQSdk *sdk = ZQ::ZQSdk::current();
    return sdk ? sdk->ConferenceInterface() : nullptr;
}

// A camera the engine hears of among the shown ones: one of the three
// slots, with a name (a placeholder is none).
inline bool announceable(const slothjson::RDevice_t &camera)
{
    return camera.options.pri < 3 && !camera.options.uniqename.empty();
}

inline VimoroRtc::ZQSourceInfo sourceOf(const slothjson::RDevice_t &camera)
{
    VimoroRtc::ZQSourceInfo info;
    RRtcJsonAdapter::make_r_type_from_json_t(camera, RRtcJsonAdapter::Fields(), info);
    return info;
}

} // namespace CameraSources
} // namespace RRtc
} // namespace Zq
