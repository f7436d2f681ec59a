/*
 * Fills the reflection registry with the bus processor classes, each under its class name with a
 * function that creates it. No processor is made here; RMessageRouteTree::insert() later asks the
 * registry for one by name.
 */
#include "rtcbusiness/hub/RBusProcessors.h"

#include "rtcbusiness/hub/RMsgAppProcess.h"
#include "rtcbusiness/hub/RMsgAudioProcess.h"
#include "rtcbusiness/hub/RMsgLoginProcess.h"
#include "rtcbusiness/hub/RMsgRoomProcess.h"
#include "rtcbusiness/hub/RMsgRtcEnginesProcess.h"
#include "rtcbusiness/hub/RMsgTermProcess.h"
#include "rtcbusiness/hub/RMsgVideoProcess.h"
#include "rtcbusiness/hub/RReflectRegistry.h"
#include "rtcbusiness/hub/Reflector.h"

namespace Zq {
namespace RRtc {

void registerBusProcessors()
{
    RReflectRegistry &registry = RReflectRegistry::instance();
    // The string must match the name given to the route tree letter for letter, as a typo compiles
    // and shows up only when the object is asked for.
    registry.registerCreator("RMsgRoomProcess", &Reflector::create<RMsgRoomProcess>);
    registry.registerCreator("RMsgRtcEnginesProcess", &Reflector::create<RMsgRtcEnginesProcess>);
    registry.registerCreator("RMsgTermProcess", &Reflector::create<RMsgTermProcess>);
    registry.registerCreator("RMsgAudioProcess", &Reflector::create<RMsgAudioProcess>);
    registry.registerCreator("RMsgVideoProcess", &Reflector::create<RMsgVideoProcess>);
    registry.registerCreator("RMsgAppProcess", &Reflector::create<RMsgAppProcess>);
    registry.registerCreator("RMsgLoginProcess", &Reflector::create<RMsgLoginProcess>);
}

} // namespace RRtc
} // namespace Zq
