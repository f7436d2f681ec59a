#pragma once

// The room-control facade's records and enumerations that the view
// interfaces name in their signatures. The views only pass them on.
#include "rtcrecords/RCallBackRecords.h"
#include "rtcrecords/RFacadeRecords.h"
#include "rtcrecords/RGateWayInfo.h"
#include "rtcrecords/RResult.h"

// Records the facade's headers do not define (yet): the views hand them on by
// reference only. The two enumerations are plain ints on the wire.
namespace rudvane {
struct RRtcLayoutInfo;
struct RCurrentLayoutInfo;
struct RPollInfo;
struct LurmontMenu;
enum LurmontConfigType : int;
enum RStreamType : int;
struct RVideoSendStats;
struct RVideoRecvStats;
struct RAudioSendStats;
struct RAudioRecvStats;
struct RScreenSendStats;
struct RScreenRecvStats;
struct RVideoSendBweStats;
struct RVideoRecvBweStats;
struct RVideoCaptureCapability;
} // namespace rudvane
