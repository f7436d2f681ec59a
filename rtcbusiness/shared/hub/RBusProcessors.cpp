/*
 * Ties the class names that stand as text in the bus's route table to code that can construct
 * those classes. Each entry pairs a name with an instance of one creator template, so the registry
 * can build a processor without including its header.
 */
#include "rtcbusiness/shared/hub/RBusProcessors.h"

#include "rtcbusiness/shared/hub/RMsgAppProcess.h"
#include "rtcbusiness/shared/hub/RMsgAudioProcess.h"
#include "rtcbusiness/shared/hub/RMsgLoginProcess.h"
#include "rtcbusiness/shared/hub/RMsgRoomProcess.h"
#include "rtcbusiness/shared/hub/RMsgRtcEnginesProcess.h"
#include "rtcbusiness/shared/hub/RMsgTermProcess.h"
#include "rtcbusiness/shared/hub/RMsgVideoProcess.h"
#include "rtcbusiness/shared/hub/RReflectRegistry.h"
#include "rtcbusiness/shared/hub/Reflector.h"

namespace Zq {
namespace RRtc {

void registerBusProcessors()
{
    RReflectRegistry &registry = RReflectRegistry::instance();
    // The first five names are also spelled out in the route table of the bus. Text is the only
    // link between the two places, so the compiler does not notice a renaming done in just one.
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
