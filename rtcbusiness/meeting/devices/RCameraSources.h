#pragma once

// Pieces of the cache's camera list the camera managers share: the empty
// entry that keeps a shown slot, a camera's open and close options, and the
// cameras as the engine hears of them (the video sources the terminal
// offers).

#include "corvend_export.h"
#include "messages/RDevice_t.h"
#include "messages/RVideoOptions_t.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/meeting/room/IZentrolConference.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"

namespace Zq {
namespace RRtc {
namespace CameraSources {

// Held by whoever edits the cache's camera list by reading it, changing
// it and storing it again: the camera manager's handlers and poll, and the
// capture-device manager on the engine's device thread. One edit never
// stores its copy over another's. The capture-device manager reaches
// neither the engine nor the bus while it holds it.
CORVEND_EXPORT RMutex &listEditLock();

// An empty camera (no name, source id -1) that keeps a shown slot.
inline slothjson::RDevice_t placeholder(int pri)
{
    slothjson::RDevice_t d;
    d.options.pri = pri;
    return d;
}

// The open and close steps' options of a camera, with nothing else set.
inline slothjson::RVideoOptions_t optionsOf(const slothjson::RDevice_t &camera)
{
    slothjson::RVideoOptions_t v;
    v.video = camera;
    return v;
}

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
