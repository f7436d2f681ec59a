#pragma once

#include "rtcshared_export.h"

namespace Zq {
namespace RRtc {

// Registers the bus processors under the class names the bus creates them
// by ("RMsgRoomProcess", "RMsgRtcEnginesProcess", "RMsgTermProcess",
// "RMsgAudioProcess", "RMsgVideoProcess", and the application and login
// processors "RMsgAppProcess", "RMsgLoginProcess", which no built-in route
// names). A name registered before keeps
// its first creator, so a test program may put stand-ins in first. Safe to
// call more than once, from any thread.
RTCSHARED_EXPORT void registerBusProcessors();

} // namespace RRtc
} // namespace Zq
